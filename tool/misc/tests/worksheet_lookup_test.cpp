/*
 * Checks the lookup of one worksheet row by the value in a chosen column, first in an xlsx
 * workbook and then in a legacy xls one. Each fixture writes a small workbook into its own
 * temporary folder before every test, and its Lookup helper queries that file, so tests share no
 * state. The answer is an array whose first element is the number of cells that follow, "3" for
 * these three-column sheets and "0" when nothing is found. The tests flatten it to strings and
 * compare it whole.
 */
#include <gtest/gtest.h>

#include "platform/vb/Conversions.h"
#include "platform/vb/Error.h"
#include "platform/xlsx/Workbook.h"
#include "testing/TempFolder.h"
#include "tool/misc/SheetText.h"
#include "tool/misc/WorksheetLookup.h"
#include "tool/misc/tests/XlsWriter.h"
#include "tool/testing/ErrorNumber.h"

namespace {

using vb::Variant;

// CStr turns the leading number and the cells into strings, so one vector of strings can state the
// whole expected answer. The variant must hold an array, because the pointer is followed
// unchecked.
std::vector<std::string> WorksheetLookupTexts(const Variant& array) {
    std::vector<std::string> texts;
    for (const Variant& item : array.AsArray()->data) texts.push_back(vb::CStr(item));
    return texts;
}

class WorksheetLookupTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The file's name says nothing: the reader goes by its content.
        book_ = (temp_ / "parts.dat").string();
        // The rows overlap on purpose: b2 occurs twice to tell the first match from a later one,
        // else occurs twice in different case to show which fallback wins, and one key is empty.
        xlsx::WriteWorkbook(book_, {{"Code", "ID", "Name"},
                                    {"a1", "X", "First"},
                                    {"ELSE", "Y", "Fallback 1"},
                                    {"", "Z", "Empty key"},
                                    {"b2", "W", "Second"},
                                    {"b2", "V", "Duplicate"},
                                    {"else", "U", "Fallback 2"}});
    }
    // When rows is given, it counts the calls of the lookup's callback. The pointer is captured by
    // value, so the counter has to live until the lookup returns.
    Variant Lookup(const Variant& field, const std::string& value, int* rows = nullptr) {
        return jxtool::WorksheetLookup(book_, "sheet1", field, value, [rows] {
            if (rows) ++*rows;
        });
    }
    jxtest::TempFolder temp_;
    std::string book_;
};

TEST_F(WorksheetLookupTest, KeyColumnByNumberLettersOrName) {
    const std::vector<std::string> second{"3", "b2", "W", "Second"};
    // Blanks around the value and its case are ignored. The answer ends in W and Second, so the
    // first b2 row wins over the one marked Duplicate.
    EXPECT_EQ(WorksheetLookupTexts(Lookup(Variant(int32_t{1}), " B2 ")), second);
    EXPECT_EQ(WorksheetLookupTexts(Lookup(Variant(std::string("a")), "b2")), second);
    EXPECT_EQ(WorksheetLookupTexts(Lookup(Variant(std::string("code")), "B2")), second);
    for (const char* letters : {"b", "B", "  B "})
        EXPECT_EQ(WorksheetLookupTexts(Lookup(Variant(std::string(letters)), "w")), second) << letters;
    EXPECT_EQ(WorksheetLookupTexts(Lookup(Variant(int32_t{2}), "W")), second);
    // Letters come before names: "ID" is column 9 as letters, beyond the sheet.
    EXPECT_EQ(WorksheetLookupTexts(Lookup(Variant(std::string("ID")), "W")), std::vector<std::string>{"0"});
}

TEST_F(WorksheetLookupTest, NoMatchGivesLastElseRowAndNothingFindsNothing) {
    // No key is zz, so the fallback applies, and of the two else rows the later one is returned.
    EXPECT_EQ(WorksheetLookupTexts(Lookup(Variant(int32_t{1}), "zz")),
              (std::vector<std::string>{"3", "else", "U", "Fallback 2"}));
    // An empty value does not match the row whose key is empty; it takes the else row as well.
    EXPECT_EQ(WorksheetLookupTexts(Lookup(Variant(int32_t{1}), "")),
              (std::vector<std::string>{"3", "else", "U", "Fallback 2"}));
    const std::vector<std::string> none{"0"};
    // Without a usable column the answer is empty and the else row is not used, although a1 is a
    // key in the first column. Number 4 is one past the last column.
    EXPECT_EQ(WorksheetLookupTexts(Lookup(Variant(std::string("Price")), "a1")), none);
    EXPECT_EQ(WorksheetLookupTexts(Lookup(Variant(int32_t{4}), "a1")), none);
    EXPECT_EQ(WorksheetLookupTexts(Lookup(Variant::Null(), "a1")), none);
}

TEST_F(WorksheetLookupTest, ScanStopsAtTheFirstExactRow) {
    int rows = 0;
    Lookup(Variant(int32_t{1}), "b2", &rows);
    // The first b2 is in the fifth row of the sheet, heading included, and the count is one less.
    // Two more rows follow it, so a scan to the end would give a higher number.
    EXPECT_EQ(rows, 4);
}

TEST_F(WorksheetLookupTest, MissingWorkbookSheetOrColumnRaise) {
    using jxtooltest::ErrorNumberOf;
    // Column 0 raises an error, unlike column 4 above, which just finds nothing.
    EXPECT_EQ(ErrorNumberOf([&] { Lookup(Variant(int32_t{0}), "a1"); }), 3265);
    EXPECT_EQ(ErrorNumberOf([&] { jxtool::WorksheetLookup(book_, "Other", Variant(int32_t{1}), "a1", {}); }),
              3011);
    EXPECT_EQ(ErrorNumberOf([&] {
                  jxtool::WorksheetLookup((temp_ / "none.xls").string(), "Sheet1", Variant(int32_t{1}), "a1",
                                          {});
              }),
              3024);
    // A file that exists but holds no workbook raises the same number as a missing file.
    const std::string text = temp_.Write("plain.xls", "not a workbook").string();
    EXPECT_EQ(ErrorNumberOf([&] { jxtool::WorksheetLookup(text, "Sheet1", Variant(int32_t{1}), "a1", {}); }),
              3024);
}

class XlsLookupTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Named as a text file: the reader goes by the content.
        book_ = (temp_ / "parts.txt").string();
        xlstest::WriteXls(
            book_, "Sheet1",
            {{"Code", "ID", "Name"}, {"a1", "X", "First"}, {"ELSE", "Y", "Fallback"}, {"b2", "W", "Second"}});
    }
    Variant Lookup(const Variant& field, const std::string& value) {
        // The sheet was written as Sheet1, so this spelling also checks that case is ignored in
        // sheet names.
        return jxtool::WorksheetLookup(book_, "SHEET1", field, value, {});
    }
    jxtest::TempFolder temp_;
    std::string book_;
};

TEST_F(XlsLookupTest, TheLegacyWorkbookReadsAsText) {
    // The reader returns the heading row like any other row.
    EXPECT_EQ(
        jxtool::ReadSheetText(book_, "sheet1"),
        (std::vector<std::vector<std::string>>{
            {"Code", "ID", "Name"}, {"a1", "X", "First"}, {"ELSE", "Y", "Fallback"}, {"b2", "W", "Second"}}));
}

TEST_F(XlsLookupTest, ColumnsByLettersNumberOrNameAndTheElseRow) {
    const std::vector<std::string> second{"3", "b2", "W", "Second"};
    for (const char* letters : {"b", "B", " B "})
        EXPECT_EQ(WorksheetLookupTexts(Lookup(Variant(std::string(letters)), "W")), second) << letters;
    EXPECT_EQ(WorksheetLookupTexts(Lookup(Variant(int32_t{2}), "W")), second);
    EXPECT_EQ(WorksheetLookupTexts(Lookup(Variant(std::string("name")), "Second")), second);
    EXPECT_EQ(WorksheetLookupTexts(Lookup(Variant(std::string("Price")), "W")),
              std::vector<std::string>{"0"});
    // The fallback row comes back with its key as the sheet spells it, ELSE in capitals.
    EXPECT_EQ(WorksheetLookupTexts(Lookup(Variant(int32_t{1}), "zz")),
              (std::vector<std::string>{"3", "ELSE", "Y", "Fallback"}));
}

}  // namespace
