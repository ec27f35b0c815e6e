/*
 * Tests the table, index and index list code, partly against exact bytes and partly by reading
 * results back. Word and Long decode the bytes here independently of the code under test, so an
 * error shared by its writer and reader would still show. PopupTable supplies three live rows and
 * a deleted one to several tests, and CollectKeys walks an index from its root as a reader would.
 * Tests that need files work in a TempFolder; the others use strings in memory.
 */
#include "platform/dbase/Table.h"

#include <gtest/gtest.h>

#include "platform/dbase/Index.h"
#include "platform/dbase/IndexList.h"
#include "platform/fs/File.h"
#include "platform/vb/DateTime.h"
#include "platform/vb/Error.h"
#include "testing/TempFolder.h"

namespace dbase {
namespace {

unsigned Word(const std::string& b, size_t at) {
    return static_cast<unsigned char>(b[at]) | static_cast<unsigned>(static_cast<unsigned char>(b[at + 1]))
                                                   << 8;
}
uint32_t Long(const std::string& b, size_t at) {
    return Word(b, at) | static_cast<uint32_t>(Word(b, at + 2)) << 16;
}

// Three levels, data fields of widths 30 and 10.
Table PopupTable() {
    // Rows of this table take 1 + 6 + 30 + 10 = 47 bytes after a header of 129, the figures behind
    // the offsets in the tests.
    Table t({{"Popup_Code", 'C', 6}, {"Field2", 'C', 30}, {"Field3", 'C', 10}});
    t.AddRow({"    05", "Line five", "L5"});
    t.AddRow({"05  12", "Press twelve", ""});
    t.AddRow({"051207", "Tool, seven", "T7"});
    // Added with AppendRow, since AddRow can only add live rows.
    t.AppendRow(Row{true, {"    06", "Gone", ""}});
    return t;
}

TEST(TableTest, BytesFollowTheDbaseThreeLayout) {
    const std::string b = TableBytes(PopupTable(), vb::DateSerial(2024, 5, 1));
    EXPECT_EQ(b[0], 0x03);
    EXPECT_EQ(b[1], 124);
    EXPECT_EQ(b[2], 5);
    EXPECT_EQ(b[3], 1);
    EXPECT_EQ(Long(b, 4), 4u);
    EXPECT_EQ(Word(b, 8), 32u + 3 * 32 + 1);
    EXPECT_EQ(Word(b, 10), 47u);  // 1 + 6 + 30 + 10
    // The length is given because the text holds a zero byte, where a plain literal would end.
    EXPECT_EQ(b.substr(32, 11), std::string("Popup_Code\0", 11));
    EXPECT_EQ(b[32 + 11], 'C');
    // Byte 16 of the first descriptor, which starts at 32.
    EXPECT_EQ(b[48], 6);  // the key length, where the direct readers take it
    EXPECT_EQ(b[32 + 3 * 32], 0x0D);
    EXPECT_EQ(b.size(), Word(b, 8) + 4 * 47 + 1);
    EXPECT_EQ(b.back(), 0x1A);
    // The second row starts at 129 + 47 = 176 with its flag, so the text below is a blank flag,
    // the six key characters and the first letter of the next column.
    const size_t row2 = Word(b, 8) + 47;
    EXPECT_EQ(b.substr(row2, 8), " 05  12P");
    EXPECT_EQ(b[Word(b, 8) + 3 * 47], '*');
    // The companion value at the template's start plus one (start 7 for the first data field).
    EXPECT_EQ(b.substr(row2 + 7, 12), "Press twelve");
}

TEST(TableTest, WrittenTablesReadBackWithTheirRows) {
    jxtest::TempFolder folder;
    const std::string path = (folder / "SET.YPD").string();
    WriteTable(path, PopupTable());
    const Table t = ReadTable(path);
    ASSERT_EQ(t.Columns().size(), 3u);
    EXPECT_EQ(t.Columns()[0].name, "Popup_Code");
    EXPECT_EQ(t.Columns()[1].length, 30);
    ASSERT_EQ(t.Rows().size(), 4u);
    EXPECT_EQ(t.Text(2, 1), "Tool, seven");
    EXPECT_EQ(t.Text(1, 2), "");
    EXPECT_TRUE(t.Rows()[3].deleted);
    // The deleted row stays in Rows(), which holds four, and is left out of this count alone.
    EXPECT_EQ(CountLiveRows(t), 3u);
    EXPECT_EQ(t.ColumnIndex("popup_code"), 0u);
    EXPECT_EQ(t.ColumnIndex("Nothing"), std::string::npos);
}

TEST(TableTest, AnEmptyTableHasAHeaderAndNoRows) {
    Table t({{"Popup_Code", 'C', 2}});
    const std::string b = TableBytes(t, 0);
    // Header, one descriptor, terminator and end byte. The end byte is shorter than a record of 3,
    // so it does not read back as a row.
    EXPECT_EQ(b.size(), 32u + 32 + 1 + 1);
    EXPECT_TRUE(ParseTable(b).Rows().empty());
}

TEST(TableTest, BadInputIsRefused) {
    EXPECT_THROW(Table({{"", 'C', 4}}), vb::Error);
    EXPECT_THROW(Table({{"Wide", 'C', 255}}), vb::Error);
    Table t({{"Key", 'C', 2}});
    EXPECT_THROW(t.AddRow({"123"}), vb::Error);
    EXPECT_THROW(t.AddRow({"1", "2"}), vb::Error);
    // Both failed calls must leave nothing behind, not even part of a row.
    EXPECT_TRUE(t.Rows().empty());
    EXPECT_THROW(ParseTable("short"), vb::Error);
    std::string b = TableBytes(PopupTable(), 0);
    // The low byte of the record length, which was 47; the widths still add up to 47, so parsing
    // must fail.
    b[10] = 40;  // a record length the columns do not add up to
    EXPECT_THROW(ParseTable(b), vb::Error);
}

TEST(TableTest, ATruncatedFileGivesTheRowsItHolds) {
    std::string b = TableBytes(PopupTable(), 0);
    // Removes the end byte, the fourth row and 9 bytes of the third. The header still promises
    // four rows, but only two are whole.
    b.resize(b.size() - 47 - 10);
    EXPECT_EQ(ParseTable(b).Rows().size(), 2u);
}

TEST(TableTest, ChildrenPatternsSelectLiveRowsInKeyOrder) {
    Table t({{"Popup_Code", 'C', 4}, {"Field2", 'C', 5}});
    for (const char* key : {"  02", "0201", "  01", "0102", "0101", "0299"}) t.AddRow({key, key});
    // Fits the patterns "  *" and "*", so it would show up in their results if deleted rows were
    // not skipped.
    t.AppendRow(Row{true, {"  03", ""}});
    // Rows are expected in order of value, not of place: "  01" is row 2 and comes before "  02"
    // in row 0. Blanks sort before digits, so these two also lead the result for "*". The pattern
    // "010" has no star and equals no whole value.
    struct {
        const char* pattern;
        std::vector<size_t> rows;
    } cases[] = {{"  *", {2, 0}}, {"01*", {4, 3}}, {"02*", {1, 5}}, {"010", {}}, {"*", {2, 0, 4, 3, 1, 5}}};
    for (auto& c : cases) EXPECT_EQ(SelectLike(t, 0, c.pattern), c.rows) << c.pattern;
    EXPECT_TRUE(MatchesLike("051207", "05*07"));
    EXPECT_FALSE(MatchesLike("051208", "05*07"));
}

// The keys of an index in leaf order, walking down from the root.
void CollectKeys(const std::string& b, uint32_t block, size_t keyLength, size_t group,
                 std::vector<std::pair<std::string, uint32_t>>& keys) {
    const size_t at = block * kIndexBlockSize;
    const unsigned count = Word(b, at);
    // Block numbers start at 1 and leaves store 0 as the child, so the first entry tells a branch
    // from a leaf.
    const bool branch = Long(b, at + 4) != 0;
    // A branch holds one child more than its count of keys.
    for (unsigned i = 0; i < count + (branch ? 1u : 0u); ++i) {
        const size_t entry = at + 4 + i * group;
        if (branch) {
            // Visiting children from left to right keeps the keys in ascending order across
            // leaves.
            CollectKeys(b, Long(b, entry), keyLength, group, keys);
        } else {
            keys.emplace_back(b.substr(entry + 8, keyLength), Long(b, entry + 4));
        }
    }
}

TEST(IndexTest, HoldsEveryLiveKeyInAscendingOrder) {
    Table t({{"Popup_Code", 'C', 4}, {"Field2", 'C', 3}});
    std::vector<std::pair<std::string, uint32_t>> expected;
    // Enough keys for several leaves and a branch level above them.
    for (int i = 99; i >= 1; --i) {
        // Keys are added with the first number falling, so table order differs from index order.
        // The 297 keys need 8 leaves at 42 each, and so a branch above them.
        for (int j = 1; j <= 3; ++j) {
            char key[24];  // room for any two ints, though these take four digits
            std::snprintf(key, sizeof key, "%02d%02d", i, j);
            t.AddRow({key, ""});
        }
    }
    // The lowest key of all, which would come first in the index if deleted rows were included.
    t.AppendRow(Row{true, {"0000", ""}});
    // Stops before the last row, the deleted one; record numbers are the row's place plus 1.
    for (size_t r = 0; r + 1 < t.Rows().size(); ++r) expected.emplace_back(t.Rows()[r].values[0], r + 1);
    std::sort(expected.begin(), expected.end());
    const std::string b = IndexBytes(t, 0);
    ASSERT_EQ(b.size() % kIndexBlockSize, 0u);
    EXPECT_EQ(Word(b, 12), 4u);
    EXPECT_EQ(Word(b, 18), 12u);
    EXPECT_EQ(Word(b, 14), (512u - 4) / 12);
    EXPECT_EQ(Long(b, 4), b.size() / kIndexBlockSize);
    EXPECT_EQ(b.substr(24, 10), "popup_code");
    std::vector<std::pair<std::string, uint32_t>> keys;
    CollectKeys(b, Long(b, 0), 4, 12, keys);
    EXPECT_EQ(keys, expected);
}

TEST(IndexTest, AnEmptyTableHasAnEmptyLeaf) {
    const std::string b = IndexBytes(Table({{"Popup_Code", 'C', 2}}), 0);
    // The header and a single leaf, which is also the root.
    EXPECT_EQ(b.size(), 2 * kIndexBlockSize);
    EXPECT_EQ(Long(b, 0), 1u);
    EXPECT_EQ(Word(b, kIndexBlockSize), 0u);
}

TEST(IndexListTest, NamesTheIndexOfTheTable) {
    jxtest::TempFolder folder;
    const std::string path = (folder / "SET.INF").string();
    WriteIndexList(path, {"SET.YPI"});
    EXPECT_EQ(folder.Read("SET.INF"), "[dBase III]\r\n\r\nNDX1=SET.YPI\r\n");
    EXPECT_EQ(ReadIndexList(path), std::vector<std::string>{"SET.YPI"});
    // Numbers out of order, a lower-case key with blanks around the equals sign, an unknown key
    // and a number too long to accept: only the two valid names may come back, sorted by number.
    folder.Write("TWO.INF", "[dBase III]\r\nndx2 = B.NDX\r\nNDX1=A.NDX\r\nOTHER=x\r\nNDX99999999999=z\r\n");
    EXPECT_EQ(ReadIndexList((folder / "TWO.INF").string()), (std::vector<std::string>{"A.NDX", "B.NDX"}));
    EXPECT_TRUE(ReadIndexList((folder / "NONE.INF").string()).empty());
}

}  // namespace
}  // namespace dbase
