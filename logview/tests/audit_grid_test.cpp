// The audit-trail grid as data: record rows, history rows, highlights, headers, tips and copying.
#include <gtest/gtest.h>

#include "logview/AuditGrid.h"

namespace jxlogview {
namespace {

// A transaction line of a 3-field template: date, time, value, the application, then the
// transaction date, time and letter.
std::shared_ptr<JXLogRecord> Line(const std::string& value, const std::string& date,
                                  const std::string& letter) {
    return std::make_shared<JXLogRecord>(
        std::vector<std::string>{"", "2004-05-06", "07:08:09", value, "App", date, "10:00:00", letter});
}

// The grid shows fields 1..3 in order.
const std::vector<int> kVariables{1, 2, 3};
const std::vector<std::string> kCurrent{"2004-05-06", "07:08:09", "now"};

TEST(AuditGrid, ThreeMatchesNewestFirstWithChangedValuesMarked) {
    AuditGrid grid(3);
    const int row = grid.AddRecord(
        kCurrent, false, kVariables,
        {Line("1", "2004-05-01", "A"), Line("2", "2004-05-02", "E"), Line("2", "2004-05-03", "E")}, 3);
    ASSERT_EQ(row, 1);
    const auto& rows = grid.Rows();
    ASSERT_EQ(rows.size(), 4u);
    struct Expect {
        int level;
        const char* letter;
        const char* value;
        const char* date;
        uint32_t valueBack;
        uint32_t dateBack;
    } expected[] = {
        {1, "E", "2", "2004-05-03", kWhite, kWhite},
        {2, "E", "2", "2004-05-02", kChangedValueBack, kOlderTransactionBack},
        {2, "A", "1", "2004-05-01", kOlderTransactionBack, kOlderTransactionBack},
    };
    for (int i = 0; i < 3; ++i) {
        const AuditRow& r = rows[i + 1];
        const Expect& e = expected[i];
        EXPECT_EQ(r.level, e.level) << i;
        EXPECT_EQ(r.cells[0].text, e.letter) << i;
        EXPECT_EQ(r.cells[3].text, e.value) << i;
        EXPECT_EQ(r.cells[4].text, e.date) << i;
        EXPECT_EQ(r.cells[5].text, "10:00:00") << i;
        EXPECT_EQ(r.cells[3].back, e.valueBack) << i;
        EXPECT_EQ(r.cells[1].back, i == 0 ? kWhite : kOlderTransactionBack) << i;
        EXPECT_EQ(r.cells[4].back, e.dateBack) << i;
    }
    EXPECT_TRUE(rows[1].collapsed);
    EXPECT_TRUE(grid.IsHidden(2));
    EXPECT_TRUE(grid.IsHidden(3));
}

TEST(AuditGrid, OneMatchNoneAndDeleted) {
    AuditGrid grid(3);
    grid.AddRecord(kCurrent, false, kVariables, {Line("5", "2004-05-01", "A")}, 3);
    grid.AddRecord(kCurrent, false, kVariables, {}, 3);
    grid.AddRecord(kCurrent, true, kVariables, {}, 3);
    const auto& rows = grid.Rows();
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[1].level, 1);
    EXPECT_EQ(rows[1].cells[3].text, "5");
    EXPECT_EQ(rows[1].cells[3].back, kWhite);
    EXPECT_EQ(rows[2].level, 0);
    EXPECT_EQ(rows[2].cells[0].text, " ");
    EXPECT_EQ(rows[2].cells[3].text, "now");
    for (const AuditCell& cell : rows[3].cells) EXPECT_EQ(cell.back, kDeletedBack);
    for (const AuditCell& cell : rows[0].cells) EXPECT_EQ(cell.back, kHeaderBack);
}

TEST(BuildHeaderText, Lines) {
    struct Case {
        const char* text;
        int number, lines, fields;
        const char* header;
    } cases[] = {
        {"Part_No", 5, 3, 8, "Part\r\nNo\r\nv5"},
        {"Batch", 7, 3, 8, "Batch\r\n\r\nv7"},
        {"Date", 1, 2, 8, "Dateyyyy-mm-dd\r\nv1"},
        {"Time", 2, 2, 8, "Timehh:mm:ss\r\nv2"},
        {"Transaction\r\n Date", 13, 3, 12, "Transaction\r\n Date\r\nyyyy-mm-dd\r\nv13"},
        {"Transaction\r\n Time", 14, 3, 12, "Transaction\r\n Time\r\nhh:mm:ss\r\nv14"},
        {"Weight", 20, 2, 8, "Weight\r\nv20"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BuildHeaderText(c.text, c.number, c.lines, c.fields), c.header) << c.text;
    EXPECT_EQ(CountParts("a_b_c", "_"), 3);
    EXPECT_EQ(CountParts("", "_"), 1);
}

TEST(TransactionDetail, Texts) {
    AuditGrid grid(3);
    grid.AddRecord(kCurrent, false, kVariables, {Line("9", "2004-05-06", "E")}, 3);
    grid.AddRecord(kCurrent, false, kVariables, {Line("9", "2004-05-06", "e")}, 3);
    grid.AddRecord(kCurrent, false, kVariables, {}, 3);
    struct Case {
        int row, user, autoNumber;
        const char* detail;
    } cases[] = {
        {1, 0, 0, "Action: Edit\r\nTr-Date: 2004-05-06\r\nTr-Time: 10:00:00"},
        {2, 0, 0, "Action: \r\nTr-Date: 2004-05-06\r\nTr-Time: 10:00:00"},
        {1, 3, 2,
         "Action: Edit\r\nTr-Date: 2004-05-06\r\nTr-Time: 10:00:00\r\nUserID: 9\r\nAutoNumber: 07:08:09"},
        {3, 3, 2, "No Transaction History"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TransactionDetail(grid, c.row, c.user, c.autoNumber), c.detail) << c.row;
}

TEST(CopyText, ShownRowsWithoutTrailingTabs) {
    AuditGrid grid(3);
    grid.Header().cells[1].text = "Date\r\nv1";
    grid.Header().cells[3].text = "Lot";
    grid.AddRecord(kCurrent, false, kVariables, {Line("1", "d1", "A"), Line("2", "d2", "E")}, 3);
    grid.AddRecord({"x", "", ""}, false, kVariables, {}, 3);
    EXPECT_EQ(CopyText(grid),
              "\tDate v1\t\tLot\r\n"
              "E\t2004-05-06\t07:08:09\t2\td2\t10:00:00\r\n"
              " \tx\r\n");
    grid.SetCollapsed(1, false);
    EXPECT_EQ(CopyText(grid),
              "\tDate v1\t\tLot\r\n"
              "E\t2004-05-06\t07:08:09\t2\td2\t10:00:00\r\n"
              "A\t2004-05-06\t07:08:09\t1\td1\t10:00:00\r\n"
              " \tx\r\n");
}

}  // namespace
}  // namespace jxlogview
