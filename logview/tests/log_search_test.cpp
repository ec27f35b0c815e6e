// Searching a transaction file for one record's lines, and the collections scripts read.
#include <gtest/gtest.h>

#include "logview/LogSearch.h"
#include "logview/TransactionFile.h"
#include "platform/vb/tests/vb_test_util.h"
#include "testing/TempFolder.h"

namespace jxlogview {
namespace {

using vb::testing::ErrorOf;

// Key column 3 for N = 4; the value of column 4 tells the lines apart.
const char* const kLines =
    "\"2004-05-06\",\"07:08:09\",12,a,\"App\",\"2004-05-06\",\"07:08:10\",\"A\"\r\n"
    "\"2004-05-06\",\"07:08:09\",\" 12 \",b,\"App\",\"2004-05-07\",\"07:08:10\",\"E\"\r\n"
    "\"2004-05-06\",\"07:08:09\",12.0,c,\"App\",\"2004-05-07\",\"07:08:11\",\"E\"\n"
    "\"2004-05-06\",\"07:08:19\",012,d,\"App\",\"2004-05-07\",\"07:08:12\",\"E\"\r"
    "\"2004-05-06\",\"07:08:09\",12,\"e,f\",\"App\",\"2004-05-08\",\"07:08:12\",\"E\"\r\n";

std::string Fourth(const Records& records) {
    std::string out;
    for (const auto& record : records.All()) out += record->Column(4) + ";";
    return out;
}

class LogSearchTest : public ::testing::Test {
protected:
    jxtest::TempFolder dir_;
    std::string path_ = dir_.Write("log.txt", kLines).string();
};

TEST_F(LogSearchTest, MatchesByKeyColumnOrDateAndTime) {
    struct Case {
        int keyColumn;
        const char* key;
        const char* fourth;
    } cases[] = {
        {3, "12", "a;b;e,f;"},
        {0, "2004-05-06 07:08:09", "a;b;c;e,f;"},
        {0, "2004-05-06 07:08:19", "d;"},
        {3, "012", "d;"},
        {3, "nothing", ""},
        {40, "", ""},
    };
    for (const Case& c : cases) {
        Records records;
        SearchLogFile(records, path_, c.keyColumn, c.key, 4);
        EXPECT_EQ(Fourth(records), c.fourth) << c.keyColumn << " " << c.key;
        for (const auto& record : records.All()) EXPECT_EQ(record->ValueItems()->Count(), 8);
    }
}

TEST_F(LogSearchTest, GroupedSearchGivesTheSameMatches) {
    for (int keyColumn : {0, 3}) {
        const TransactionIndex index(path_, keyColumn, 4);
        for (const char* key : {"12", "012", "2004-05-06 07:08:09", "2004-05-06 07:08:19", "none"}) {
            Records searched, grouped;
            SearchLogFile(searched, path_, keyColumn, key, 4);
            index.Fill(grouped, key);
            EXPECT_EQ(Fourth(grouped), Fourth(searched)) << keyColumn << " " << key;
        }
    }
}

TEST_F(LogSearchTest, SecondSearchStartsEmptyAndEmptyFileFindsNothing) {
    Records records;
    SearchLogFile(records, path_, 3, "12", 4);
    ASSERT_EQ(records.Count(), 3);
    SearchLogFile(records, path_, 3, "012", 4);
    EXPECT_EQ(records.Count(), 1);
    SearchLogFile(records, dir_.Write("empty.txt", "").string(), 3, "12", 4);
    EXPECT_EQ(records.Count(), 0);
}

TEST_F(LogSearchTest, UnreadableFileRaisesAndKeepsTheRecords) {
    Records records;
    SearchLogFile(records, path_, 3, "12", 4);
    EXPECT_NE(ErrorOf([&] { SearchLogFile(records, (dir_ / "gone.txt").string(), 3, "12", 4); }), 0);
    EXPECT_EQ(records.Count(), 3);
}

TEST_F(LogSearchTest, LinesOfTheTransactionWriterAreFound) {
    using transactions::FieldValue;
    std::vector<FieldValue> fields(3);
    fields[0].text = "2004-05-06";
    fields[1].text = "07:08:09";
    fields[2].type = 'N';
    fields[2].length = 5;
    fields[2].number = 42;
    const std::string log = (dir_ / "written.txt").string();
    ASSERT_TRUE(transactions::WriteTransaction(log, fields, "App", "A", 38000.5));
    Records records;
    SearchLogFile(records, log, 0, "2004-05-06 07:08:09", 3);
    ASSERT_EQ(records.Count(), 1);
    EXPECT_EQ(records.All()[0]->Column(3), "42");
    EXPECT_EQ(records.All()[0]->Column(7), "A");
}

TEST(LogCollections, ItemsByPositionAndKey) {
    Records records;
    auto record = records.Add({"", "x", "y"});
    EXPECT_EQ(record->ValueItems()->Item(vb::Variant(2))->Value(), "y");
    auto items = std::make_shared<ValueItems>();
    items->Add("v", "k");
    record->setValueItems(items);
    EXPECT_EQ(record->Column(1), "v");
    EXPECT_EQ(items->Item(vb::Variant("K"))->Value(), "v");
    struct Case {
        std::function<void()> call;
        int32_t error;
    } cases[] = {
        {[&] { records.Item(vb::Variant(2)); }, 5},     {[&] { records.Item(vb::Variant("k")); }, 5},
        {[&] { records.Item(vb::Variant(0)); }, 5},     {[&] { items->Item(vb::Variant(2)); }, 5},
        {[&] { items->Item(vb::Variant("none")); }, 5}, {[&] { items->Remove(vb::Variant(3)); }, 5},
        {[&] { records.Item(vb::Variant(1)); }, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(ErrorOf(c.call), c.error) << (&c - cases);
    records.ClearRecords();
    EXPECT_EQ(records.Count(), 0);
}

}  // namespace
}  // namespace jxlogview
