/*
 * Checks how sheet cells become the importer's lines and field definitions. The first part tests
 * the date and time rules on single values. The Layout tests load a sheet into an Importer, set
 * the columns and rows that matter, call AnalyseLayout and read the result from its Layout and
 * FieldDefs. Load overwrites the data block, so a test narrows the block after loading and before
 * analysing. Tests whose dates depend on the present moment fix the clock first.
 */
#include <gtest/gtest.h>

#include "import/xltojx/DateTimeRules.h"
#include "import/xltojx/Importer.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/DateTime.h"

namespace {

using vb::Variant;
using xltojx::Importer;

// An importer over a sheet given by rows of values, with the whole sheet as the data block.
void Load(Importer& importer, const std::vector<std::vector<Variant>>& rows, std::vector<int> hidden = {}) {
    xlsx::Sheet sheet;
    sheet.name = "Sheet1";
    sheet.cells = rows;
    int32_t cols = 0;
    // The widest row sets the column count, so rows may differ in length.
    for (const auto& row : rows) cols = std::max(cols, static_cast<int32_t>(row.size()));
    sheet.lastRow = static_cast<int32_t>(rows.size());
    sheet.lastColumn = cols;
    sheet.hiddenRows.assign(rows.size(), false);
    // Hidden rows are given 1-based, as on the sheet, while the flags are indexed from 0.
    for (int h : hidden) sheet.hiddenRows[static_cast<size_t>(h) - 1] = true;
    importer.mDataRows = sheet.lastRow;
    importer.mDataCols = cols;
    importer.xData.Assign(sheet, sheet.lastRow, cols);
    importer.HiddenRows = sheet.hiddenRows;
    // Only the block is reset here. Header, limit, date and time settings and the locale survive a
    // second Load on the same importer.
    importer.mDataBegRow = importer.mDataBegCol = 1;
    importer.mDataEndRow = importer.mDataRows;
    importer.mDataEndCol = cols;
}

// An empty text stands for a value that the rule does not accept, which lets the table below
// compare plain strings; TimeOf does the same.
std::string DateOf(const Variant& v) {
    const auto moment = xltojx::DateRule(v, {});
    return moment ? xltojx::DateText(*moment) : "";
}

std::string TimeOf(const Variant& v) {
    const auto seconds = xltojx::TimeRule(v, {});
    return seconds ? xltojx::TimeText(*seconds) : "";
}

// A plain number can be read in several ways: 38589 counts days from 1899-12-30, 20050825 is year,
// month and day in digits, and 143005 is 14:30:05. 1430 passes both rules, as day 1430
// (1903-11-30) and as 14:30. 20051399 fails because there is no month 13, and 246000 because there
// is no hour 24. A time without a date, "9:30", falls on day zero, 1899-12-30.
TEST(DateAndTimeRules, ReadTheNotationsOfASheet) {
    const struct {
        Variant value;
        std::string date, time;
    } cases[] = {
        {Variant("2005-08-25"), "2005-08-25", "00:00:00"},
        {Variant(38589.0), "2005-08-25", ""},
        {Variant(20050825.0), "2005-08-25", ""},
        {Variant(73050.0), "2099-12-31", ""},
        {Variant(1.0), "", ""},
        {Variant(19991231.0), "", ""},
        {Variant(20051399.0), "", ""},
        {Variant(143005.0), "", "14:30:05"},
        {Variant(1430.0), "1903-11-30", "14:30:00"},
        {Variant(930.0), "1902-07-18", ""},
        {Variant(93000.0), "", ""},
        {Variant(246000.0), "", ""},
        {Variant("9:30"), "1899-12-30", "09:30:00"},
        {Variant::FromDate(38589.75), "2005-08-25", "18:00:00"},
        {Variant("Lot 7"), "", ""},
        {Variant(true), "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DateOf(c.value), c.date) << vb::CStr(c.value);
        EXPECT_EQ(TimeOf(c.value), c.time) << vb::CStr(c.value);
    }
}

class Layout : public ::testing::Test {
protected:
    // The test clock is global, so it is reset even after tests that did not set it.
    void TearDown() override { vb::ResetClockForTesting(); }
    std::vector<std::string> Column(int col) const {
        std::vector<std::string> texts;
        for (int r = 1; r < importer.Layout.Lines(); ++r) texts.push_back(importer.Layout.Text(r, col));
        return texts;
    }
    Importer importer;
};

// Lines that share a date get one second more each, which keeps their moments distinct and in
// order; the count restarts at 00:00:00 on 2005-08-26. The line without a date stays blank in both
// columns.
TEST_F(Layout, DateOnlyCountsSecondsWithinADay) {
    const Variant d25("2005-08-25");
    Load(importer, {{d25, Variant(1.0)},
                    {d25, Variant(2.0)},
                    {d25, Variant(3.0)},
                    {Variant("2005-08-26"), Variant(4.0)},
                    {Variant(), Variant(5.0)}});
    importer.mDateCol = 1;
    // Column A is the date, so the data starts at B. In the layout, column 0 is the line number, 1
    // the date, 2 the time, and data follows from 3.
    importer.mDataBegCol = 2;
    importer.AnalyseLayout();
    EXPECT_EQ(Column(1),
              (std::vector<std::string>{"2005-08-25", "2005-08-25", "2005-08-25", "2005-08-26", ""}));
    EXPECT_EQ(Column(2), (std::vector<std::string>{"00:00:00", "00:00:01", "00:00:02", "00:00:00", ""}));
    EXPECT_EQ(importer.Layout.Text(0, 1), "A\r\nDate");
    // The first row of a heading gives the sheet column it comes from, or Auto where the importer
    // makes up the values.
    EXPECT_EQ(importer.Layout.Text(0, 2), "Auto\r\nTime");
    EXPECT_EQ(importer.Layout.Text(0, 3), "B\r\nField3");
}

TEST_F(Layout, NeitherColumnCountsBackFromNow) {
    vb::SetClockForTesting(vb::DateSerial(2026, 3, 4) + vb::TimeSerial(12, 0, 0));
    Load(importer, {{Variant(1.0)}, {Variant(2.0)}, {Variant(3.0)}}, {2});
    importer.AnalyseLayout();
    EXPECT_EQ(Column(1), (std::vector<std::string>{"2026-03-04", "2026-03-04", "2026-03-04"}));
    EXPECT_EQ(Column(2), (std::vector<std::string>{"11:59:57", "11:59:58", "11:59:59"}));
    EXPECT_EQ(Column(0), (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_TRUE(importer.Layout.Hidden(2));
    EXPECT_FALSE(importer.Layout.Hidden(1));
}

TEST_F(Layout, TimeOnlyDatesLinesWalkingUpFromToday) {
    vb::SetClockForTesting(vb::DateSerial(2026, 3, 4) + vb::TimeSerial(9, 0, 0));
    Load(importer, {{Variant("08:00"), Variant(1.0)},
                    {Variant("23:00"), Variant(1.0)},
                    {Variant(), Variant(1.0)},
                    {Variant("07:00"), Variant(1.0)}});
    importer.mTimeCol = 1;
    importer.mDataBegCol = 2;
    importer.AnalyseLayout();
    // Read from the bottom: 07:00 gets today, 2026-03-04. The 23:00 above it is later in the day,
    // so it must belong to the day before, and 08:00 precedes 23:00 and stays on that day. The
    // line without a time is passed over and gets no date.
    EXPECT_EQ(Column(1), (std::vector<std::string>{"2026-03-03", "2026-03-03", "", "2026-03-04"}));
    EXPECT_EQ(Column(2), (std::vector<std::string>{"08:00:00", "23:00:00", "", "07:00:00"}));
}

TEST_F(Layout, CellTextsFollowTheLocale) {
    importer.Locale = {",", "dd.mm.yyyy"};
    Load(importer, {{Variant(12.5), Variant::FromDate(38589.0), Variant::FromDate(38589.5), Variant(false),
                     Variant("x")}});
    importer.AnalyseLayout();
    EXPECT_EQ(importer.Layout.Text(1, 3), "12,5");
    // A date at midnight shows no time; the half day in 38589.5 adds 12:00:00.
    EXPECT_EQ(importer.Layout.Text(1, 4), "25.08.2005");
    EXPECT_EQ(importer.Layout.Text(1, 5), "25.08.2005 12:00:00");
    EXPECT_EQ(importer.Layout.Text(1, 6), "False");
    EXPECT_EQ(importer.Layout.Text(1, 7), "x");
}

struct Def {
    std::string name, type;
    int length, decimals;
};

std::vector<Def> Defs(const Importer& importer) {
    std::vector<Def> defs;
    // The first two definitions are Date and Time, which are present in every layout, so the
    // comparison starts at the first data column.
    for (size_t i = 2; i < importer.FieldDefs.size(); ++i) {
        const auto& d = importer.FieldDefs[i];
        defs.push_back({d.Name, d.FieldType, d.Length, d.Decimals});
    }
    return defs;
}

void ExpectDefs(const Importer& importer, const std::vector<Def>& want) {
    const auto got = Defs(importer);
    // A differing count ends this helper here, before the loop could index past the end of got.
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) {
        EXPECT_EQ(got[i].name, want[i].name) << i;
        EXPECT_EQ(got[i].type, want[i].type) << i;
        EXPECT_EQ(got[i].length, want[i].length) << i;
        EXPECT_EQ(got[i].decimals, want[i].decimals) << i;
    }
}

TEST_F(Layout, FieldListMeasuresEachColumn) {
    // Row 1 headers, row 5 the LSL limits inside the block, row 6 the UCL limits below it.
    Load(importer,
         {{Variant("Outside Diameter"), Variant("Lot"), Variant(), Variant("Spare"), Variant("")},
          {Variant(12.5), Variant(1.0), Variant(), Variant(1.0), Variant(1.0)},
          {Variant(3.0), Variant("A-12345"), Variant(), Variant(2.0), Variant(2.0)},
          {Variant(-0.25), Variant(7.0), Variant(), Variant(3.0), Variant(3.0)},
          {Variant(), Variant(), Variant(), Variant("CALC"), Variant()},
          {Variant(1000.125), Variant(), Variant(), Variant(), Variant("blank")}},
         {4});
    // The header row is kept out of the block, or its texts would be measured as data.
    importer.mHeaderRow = 1;
    importer.mDataBegRow = 2;
    importer.mDataEndRow = 5;
    importer.mLSLrow = 5;
    importer.mUCLrow = 6;
    importer.AnalyseLayout();
    // The first column takes its 8 characters and 3 decimals from the limit 1000.125, although row
    // 6 is below the block. One text, A-12345, makes Lot a text field of length 7, and CALC in the
    // LSL row does the same to Spare. The word blank in a limit row does not turn Field7 into
    // text. An empty column becomes a number of length 1, and a missing or empty header gives
    // Field plus the field's number.
    ExpectDefs(importer, {{"Outside_Diameter", "N", 8, 3},
                          {"Lot", "T", 7, 0},
                          {"Field5", "N", 1, 0},
                          {"Spare", "T", 4, 0},
                          {"Field7", "N", 1, 0}});
    // Five sheet columns plus Date and Time.
    EXPECT_EQ(importer.FieldCount, 7);
    EXPECT_EQ(importer.FieldDefs[0].Name, "Date");
    EXPECT_EQ(importer.FieldDefs[1].FieldType, "T");
    EXPECT_EQ(importer.FieldDefs[3].SheetColumn, 2);
}

TEST_F(Layout, FieldListWithoutLimitsOrHeader) {
    Load(importer,
         {{Variant(12.5), Variant(1.0)}, {Variant(3.0), Variant("x")}, {Variant(-0.25), Variant(2.0)}});
    importer.AnalyseLayout();
    // Length and decimals are separate maxima over the column; here -0.25 supplies both, 5
    // characters and 2 decimals. The single x makes the second column text.
    ExpectDefs(importer, {{"Field3", "N", 5, 2}, {"Field4", "T", 1, 0}});
    importer.Locale.DecimalString = ",";
    Load(importer, {{Variant("12,5")}, {Variant("-3")}});
    importer.AnalyseLayout();
    // With a comma as decimal sign, the text 12,5 counts as a number of 4 characters with 1
    // decimal.
    ExpectDefs(importer, {{"Field3", "N", 4, 1}});
}

// An underscore marks a break and replaces the blank at which it falls. Outside Diameter fits into
// 20 and keeps its blank; at 5 it breaks between the words, but a word longer than the limit is
// not split. In the third case the outer blanks go first, and the second of the two inner blanks
// becomes the break, leaving Bore Depth with exactly 10 characters.
TEST(FitFieldName, BreaksAtBlanksToTheLength) {
    EXPECT_EQ(xltojx::FitFieldName("Outside Diameter", 5), "Outside_Diameter");
    EXPECT_EQ(xltojx::FitFieldName("Outside Diameter", 20), "Outside Diameter");
    EXPECT_EQ(xltojx::FitFieldName(" Inner  Bore Depth ", 10), "Inner _Bore Depth");
    EXPECT_EQ(xltojx::FitFieldName("   ", 4), "");
}

}  // namespace
