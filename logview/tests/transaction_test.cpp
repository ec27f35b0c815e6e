#include <gtest/gtest.h>

#include "logview/TransactionFile.h"
#include "platform/fs/File.h"
#include "testing/TempFolder.h"

namespace {

using transactions::FieldValue;

const double kStamp = 45356 + (14 * 3600 + 7 * 60 + 9) / 86400.0;  // 2024-03-05 14:07:09

std::vector<FieldValue> Record() {
    std::vector<FieldValue> f(5);
    f[0].text = "2024-03-05";
    f[1].text = "14:07:09";
    f[2] = {'T', 6, 0, std::nullopt, "ab", "ab"};
    f[3] = {'N', 7, 2, 3.456, "", "3.456"};
    f[4] = {'N', 4, 0, std::nullopt, "", ""};
    f[0].oldText = f[0].text;
    f[1].oldText = f[1].text;
    return f;
}

TEST(TransactionLine, FieldsInTheirColumns) {
    EXPECT_EQ(
        transactions::BuildLine(Record(), "LINE1", kStamp, "A"),
        "\"2024-03-05\",\"14:07:09\",\"ab    \",   3.46,    ,\"LINE1\",\"2024-03-05\",\"14:07:09\",\"A\"");
}

TEST(TransactionLine, NumberColumns) {
    struct Case {
        double value;
        int length;
        int decimals;
        const char* column;
    };
    const Case cases[] = {
        {12.5, 8, 2, "   12.50"}, {12345, 3, 0, "345"}, {2.345, 5, 2, " 2.35"},
        {0.5, 3, 2, ".50"},       {-1.5, 4, 0, "  -1"}, {7, 1, 0, "7"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(transactions::NumberColumn(c.value, c.length, c.decimals), c.column)
            << c.value << " " << c.length;
}

TEST(TransactionLine, TextsArePaddedOrCutAndQuotesKept) {
    auto f = Record();
    f[2].text = "a\"bcdefgh";
    std::string line = transactions::BuildLine(f, "LINE1", kStamp, "E");
    EXPECT_NE(line.find(",\"a\"bcde\","), std::string::npos) << line;
}

TEST(TransactionFile, EditThatMovesTheStampWritesOldAndNewState) {
    jxtest::TempFolder temp;
    std::string path = (temp / "audit.log").string();
    auto f = Record();
    ASSERT_TRUE(transactions::WriteTransaction(path, f, "LINE1", "E", kStamp));
    f[1].text = "15:00:00";
    f[3].oldText = "3.456";
    ASSERT_TRUE(transactions::WriteTransaction(path, f, "LINE1", "E", kStamp));
    ASSERT_TRUE(transactions::WriteTransaction(path, f, "LINE1", "R", kStamp));
    std::vector<std::string> lines = files::SplitLines(files::ReadAllBytes(path));
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_TRUE(lines[0].ends_with("\"E\""));
    EXPECT_EQ(lines[1],
              "\"2024-03-05\",\"14:07:09\",\"ab\",3.456,,\"LINE1\",\"2024-03-05\",\"14:07:09\",\"D\"");
    EXPECT_TRUE(lines[2].starts_with("\"2024-03-05\",\"15:00:00\""));
    EXPECT_TRUE(lines[2].ends_with("\"A\""));
    EXPECT_TRUE(lines[3].ends_with("\"E\""));  // a recalculated record, no stamp comparison
}

TEST(TransactionFile, WhereTheFileLiesAndWhenNothingIsWritten) {
    EXPECT_EQ(transactions::TransactionFilePath("   ", "/apps"), "");
    EXPECT_EQ(transactions::TransactionFilePath("audit.log", "/apps"), "/apps/audit.log");
    EXPECT_EQ(transactions::TransactionFilePath("audit.log", "C:\\apps\\"), "C:\\apps\\audit.log");
    EXPECT_EQ(transactions::TransactionFilePath("logs\\audit.log", "/apps"), "logs\\audit.log");
    EXPECT_EQ(transactions::TransactionFilePath("/var/log/a.log", "/apps"), "/var/log/a.log");
    jxtest::TempFolder temp;
    EXPECT_TRUE(transactions::WriteTransaction("", Record(), "LINE1", "A", kStamp));
    EXPECT_FALSE(transactions::WriteTransaction((temp / "no/such/folder/a.log").string(), Record(), "LINE1",
                                                "A", kStamp));
}

}  // namespace
