/*
 * Checks how a popup table, a dBase file with the extension .ypd, becomes the POPUP lines of a
 * template. ReadPopupTable gives the live entries in table order, and BuildPopupLines sorts and
 * formats them. A table that is missing or malformed gives one placeholder line and a log entry
 * instead.
 */
#include <gtest/gtest.h>

#include "platform/dbase/Table.h"
#include "platform/fs/File.h"
#include "sync/PopupTable.h"
#include "testing/TempFolder.h"

namespace jxsync {
namespace {

class PopupTableTest : public ::testing::Test {
protected:
    std::string Popup() const { return (temp / "app" / "shifts").string(); }

    void WritePopup(const std::vector<dbase::Row>& rows) {
        // The widths matter to the expected texts: codes are padded to 5 characters and first
        // texts to 6, while TEXT2 does not appear in the results.
        dbase::Table table({{"CODE", 'C', 5, 0}, {"TEXT1", 'C', 6, 0}, {"TEXT2", 'C', 3, 0}});
        for (const dbase::Row& row : rows) table.AppendRow(row);
        files::createFolder((temp / "app").string());
        dbase::WriteTable(Popup() + ".ypd", table);
    }

    std::string Log() const { return temp.Read("program/PocketJXSync.log"); }

    jxtest::TempFolder temp;
};

TEST_F(PopupTableTest, LiveEntriesSortedWithTheirBlanksAsStored) {
    WritePopup({{false, {"02   ", "Night ", "x  "}},
                {false, {"01   ", "Early ", "y  "}},
                {true, {"03   ", "Gone  ", "   "}},
                {false, {"01 01", "Half  ", "   "}},
                {false, {"0102 ", "Late  ", "   "}}});
    // A blank inside a code is taken out and the code padded again, so "01 01" becomes "0101 ".
    // The deleted row is left out.
    EXPECT_EQ(ReadPopupTable(Popup()),
              (std::vector<std::string>{"02   -Night ", "01   -Early ", "0101 -Half  ", "0102 -Late  "}));
    // Sorting puts "01   " before "0101 ", since a blank comes before a digit.
    EXPECT_EQ(BuildPopupLines(Popup()),
              "  POPUP        = 01   -Early \r\n"
              "  POPUP        = 0101 -Half  \r\n"
              "  POPUP        = 0102 -Late  \r\n"
              "  POPUP        = 02   -Night \r\n");
}

TEST_F(PopupTableTest, DeletedRecordsOnlyGiveNoLine) {
    // A readable table without live rows is not an error: it gives no line, not even the
    // placeholder.
    WritePopup({{true, {"01", "Early", ""}}});
    EXPECT_EQ(BuildPopupLines(Popup()), "");
}

TEST_F(PopupTableTest, MissingOrMalformedTablesGiveThePlaceholder) {
    const std::string placeholder = "  POPUP        = ?\?-Popup Not Found\r\n";
    const std::string logLine =
        "Error: Popup File \"" + Popup() +
        "\" was not found. Please make sure the popup exists and Resend the template.";
    // No table has been written yet, so this is the case of the missing file.
    EXPECT_EQ(BuildPopupLines(Popup()), placeholder);
    EXPECT_NE(Log().find(logLine), std::string::npos);

    WritePopup({{false, {"01", "Early", ""}}});
    const std::string good = files::ReadAllBytes(Popup() + ".ypd");
    struct Case {
        const char* why;
        std::string bytes;
    };
    // Overwrites a 16-bit number, low byte first, as the dBase header stores them. The header
    // length is at offset 8 and the record length at offset 10.
    auto withWord = [&](size_t at, int value) {
        std::string b = good;
        b[at] = static_cast<char>(value & 0xFF);
        b[at + 1] = static_cast<char>(value >> 8);
        return b;
    };
    const Case cases[] = {
        {"zero length", ""},
        {"header length 0", withWord(8, 0)},
        {"record length 0", withWord(10, 0)},
        {"header past the end", withWord(8, static_cast<int>(good.size()) + 10)},
        {"descriptors cut short", good.substr(0, 50)},
    };
    for (const Case& c : cases) {
        files::WriteAllBytes(Popup() + ".ypd", c.bytes);
        // The log is emptied for each case, or the line from an earlier one would satisfy the
        // check.
        temp.Write("program/PocketJXSync.log", "");
        EXPECT_EQ(BuildPopupLines(Popup()), placeholder) << c.why;
        EXPECT_NE(Log().find(logLine), std::string::npos) << c.why;
    }
}

TEST_F(PopupTableTest, OnlyWholeRecordsAreRead) {
    // A record takes 1 + 5 + 6 + 3 = 15 bytes including its deletion mark, so cutting 6 bytes from
    // the end damages the second record and cannot reach the first.
    WritePopup({{false, {"01", "Early", ""}}, {false, {"02", "Late", ""}}});
    std::string bytes = files::ReadAllBytes(Popup() + ".ypd");
    // The last record loses its end: the count rounds up to it, but it is not whole.
    bytes.resize(bytes.size() - 6);
    files::WriteAllBytes(Popup() + ".ypd", bytes);
    EXPECT_EQ(ReadPopupTable(Popup()), std::vector<std::string>{"01   -Early "});
}

}  // namespace
}  // namespace jxsync
