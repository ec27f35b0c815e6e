/*
 * Builds small repositories, lays them out with ShowReport and checks single cells, row positions
 * and formats of the resulting grid. Each test fills the fixture's repository and selection first,
 * since the layout is computed from them during the call. Positions are mostly taken relative to
 * state.TitleRowCount, the index of the heading row, because the header's length moves everything
 * below it. The sheet and its model live on between calls within a test, so some tests show
 * several reports in a row to prove that nothing is left over from the one before.
 */
#include <gtest/gtest.h>

#include "controls/report/StatisticsReport.h"
#include "controls/report/tests/ReportFixture.h"
#include "repository/StatDefinitions.h"

namespace jxreport::testing {
namespace {

using namespace jxrep;

// Date and Time occupy fields 1 and 2 of the fixture's repository, so the first variable added is
// field 3.
class StatisticsReportTest : public ReportFixture {
protected:
    // Fields 3 (X_Pos) and 5 (Bore_Depth) numeric, 4 a text left out by the numeric-only option.
    void ThreeVariables() {
        AddVariable("X_Pos");
        AddVariable("Operator", jxText, 10, 0);
        AddVariable("Bore_Depth");
        // Drops field 4, which is why the body goes from V3 straight to V5 in the checks below.
        select->setReportNumericOnly(true);
        Select(DST_NUMPOINTS);
        Select(DST_CPK);
        SetStat(3, DST_NUMPOINTS, 5, "5");
        // The last argument flags the value as highlighted; the Cpk of field 5 is not flagged and
        // serves as the contrast.
        SetStat(3, DST_CPK, 0.9, "0.900", true);
        SetStat(5, DST_NUMPOINTS, 6, "6");
        SetStat(5, DST_CPK, 2, "2.000");
    }
};

TEST_F(StatisticsReportTest, DownSidePlanWithHeaderAndFooter) {
    ThreeVariables();
    select->setReportHeader("Weekly report");
    select->setReportFooter("Signed:");
    ShowReport(sheet, state, *rep, *select);

    EXPECT_EQ(state.ReportKind, 1);
    // Header 0, blank 1, hidden filler 2, heading 3, variables 4 and 5, blank 6, footer 7.
    ASSERT_EQ(model.Rows(), 8);
    ASSERT_EQ(model.Cols(), 3);
    EXPECT_EQ(state.TitleRowCount, 3);
    // Counts the heading along with the two variables.
    EXPECT_EQ(state.TableRowCount, 3);
    // Everything down to and including the heading is frozen: TitleRowCount + 1.
    EXPECT_EQ(model.FrozenRows(), 4);
    EXPECT_EQ(model.FixedRows(), 0);
    EXPECT_EQ(model.FixedCols(), 0);
    EXPECT_TRUE(model.RowHidden(2));
    EXPECT_EQ(Text(0, 1), "Weekly report");
    EXPECT_EQ(model.Format(0, 1).alignment, jxgrid::gridAlignLeftCenter);
    EXPECT_EQ(Text(3, 0), "Variable Name");
    EXPECT_EQ(Text(3, 1), "N");
    EXPECT_EQ(Text(3, 2), "Cpk");
    EXPECT_EQ(Text(4, 0), "V3 - X Pos");
    EXPECT_EQ(Text(5, 0), "V5 - Bore Depth");
    EXPECT_EQ(Text(4, 2), "0.900");
    EXPECT_EQ(Text(7, 1), "Signed:");
    // The blank rows next to header and footer take the same background as the text rows.
    for (int row : {0, 1, 6, 7})
        for (int col = 0; col < 3; ++col) EXPECT_EQ(model.Format(row, col).backColor, kNearWhite) << row;
    EXPECT_EQ(sheet.backColorAlternate, kLightGrey);
    EXPECT_EQ(model.Format(5, 0).border.bottom, 1);
    EXPECT_EQ(model.Format(3, 1).border.top, 1);
    EXPECT_EQ(model.Format(3, 1).alignment, jxgrid::gridAlignCenterCenter);
    EXPECT_EQ(model.RowHeight(3), 300);  // 1.5 text heights
}

TEST_F(StatisticsReportTest, HighlightedStatisticCarriesReasonColourAndBox) {
    ThreeVariables();
    ShowReport(sheet, state, *rep, *select);
    // The first body row, field 3, whose Cpk is flagged.
    const int row = state.TitleRowCount + 1;
    EXPECT_EQ(model.Format(row, 2).backColor, kHighlight);
    EXPECT_EQ(model.CellDataText(row, 2), "  ");  // the reason is empty when set by hand
    const auto border = model.Format(row, 2).border;
    EXPECT_TRUE(border.left && border.top && border.right && border.bottom);
    // The same column one row down has no colour of its own, so the highlight stays with its cell.
    EXPECT_EQ(model.Format(row + 1, 2).backColor, 0u);
    EXPECT_EQ(model.Format(row, 1).alignment, jxgrid::gridAlignRightCenter);
}

TEST_F(StatisticsReportTest, NoHeaderHidesRowZero) {
    ThreeVariables();
    ShowReport(sheet, state, *rep, *select);
    EXPECT_TRUE(model.RowHidden(0));
    EXPECT_EQ(state.TitleRowCount, 1);
    // Hidden row 0, the heading and two variables; without a footer no blank row is added at the
    // end.
    EXPECT_EQ(model.Rows(), 4);
}

TEST_F(StatisticsReportTest, HeaderLinesPlaceTheHeadingOnAnOddRow) {
    struct Case {
        std::string header;
        int heading;
        int hiddenRow;  // -1: none
    };
    // Header lines plus one blank row come first, and a hidden row is added when the heading would
    // otherwise land on an even row. One line: 1 + 1 = 2, so row 2 is hidden and the heading is 3.
    // Two lines: 2 + 1 = 3, nothing to hide. Three lines: 3 + 1 = 4, so row 4 is hidden and the
    // heading is 5.
    for (const Case& c :
         {Case{"", 1, 0}, Case{"a", 3, 2}, Case{"a\r\nb", 3, -1}, Case{"a\r\nb\r\nc", 5, 4}}) {
        ThreeVariables();
        select->setReportHeader(c.header);
        ShowReport(sheet, state, *rep, *select);
        EXPECT_EQ(state.TitleRowCount, c.heading) << c.header;
        // Checks every row above the heading, so a row still hidden from the previous case would
        // show up here.
        for (int r = 0; r < c.heading; ++r) EXPECT_EQ(model.RowHidden(r), r == c.hiddenRow) << c.header << r;
        // ThreeVariables adds its fields and statistics anew in each pass. Without a fresh
        // repository the new variables would get numbers from 6 on, while SetStat writes to 3 and
        // 5. Date and Time must go in first to keep that numbering.
        rep = std::make_shared<JxRepository>();
        rep->Fields()->Add("Date", jxDateTime, 8);
        rep->Fields()->Add("Time", jxDateTime, 8);
        select->ReportStatistics()->Clear();
    }
}

TEST_F(StatisticsReportTest, AcrossTopCaptionsStackToTheMostUnderscores) {
    AddVariable("A_B_C_D_E");
    AddVariable("Depth");
    select->setReportType(kReportAcrossTop);
    Select(DST_NUMPOINTS);
    ShowReport(sheet, state, *rep, *select);
    const int heading = state.TitleRowCount;
    EXPECT_EQ(Text(heading, 0), "Statistics");
    // Four underscores make five lines, and the other caption is padded with four line breaks to
    // match.
    EXPECT_EQ(Text(heading, 1), "A\r\nB\r\nC\r\nD\r\nE");
    EXPECT_EQ(Text(heading, 2), "Depth\r\n\r\n\r\n\r\n");
    EXPECT_EQ(model.RowHeight(heading), 1300);  // 6.5 text heights
    EXPECT_EQ(Text(heading + 1, 0), "N");
}

TEST_F(StatisticsReportTest, DetailsAcrossTopRunDownTheRowsOfRangeTwo) {
    AddVariable("Diameter");
    AddVariable("Operator", jxText, 10, 0);
    for (int32_t r = 1; r <= 8; ++r) AddRow(r, {std::to_string(r) + ".5", "op" + std::to_string(r)});
    // Three of the eight records: 5, 6 and 7.
    SetRange2(5, 7);
    select->setReportType(kReportAcrossTop);
    select->setReportIncludeDetails(true);
    select->setReportHeader("Head");
    select->setReportFooter("Foot");
    Select(DST_NUMPOINTS);
    ShowReport(sheet, state, *rep, *select);

    const int heading = state.TitleRowCount;
    // Date, Time and the two variables; with details the lead columns replace the single
    // "Statistics" column.
    ASSERT_EQ(model.Cols(), 4);
    EXPECT_EQ(model.FrozenCols(), 2);
    EXPECT_EQ(Text(heading, 0), "Date");
    EXPECT_EQ(Text(heading, 1), "Time");
    EXPECT_EQ(Text(heading + 1, 2), "5.5");
    // Record 7, the last of the range, is three rows below the heading.
    EXPECT_EQ(Text(heading + 3, 3), "op7");
    EXPECT_EQ(model.Format(heading + 1, 2).alignment, jxgrid::gridAlignRightCenter);
    EXPECT_EQ(model.Format(heading + 1, 3).alignment, jxgrid::gridAlignLeftCenter);
    // The last detail row is ruled off from the statistics below it.
    EXPECT_EQ(model.Format(heading + 3, 0).border.bottom, 1);
    // Heading, three records and one statistic.
    EXPECT_EQ(state.TableRowCount, 5);
    EXPECT_EQ(Text(0, 2), "Head");  // lines start after the two lead columns
    EXPECT_EQ(Text(model.Rows() - 1, 2), "Foot");
}

TEST_F(StatisticsReportTest, DetailsDownSideRunAcrossTheColumnsOfRangeTwo) {
    AddVariable("Diameter");
    for (int32_t r = 1; r <= 8; ++r) AddRow(r, {std::to_string(r) + ".5"});
    SetRange2(5, 7);
    select->setReportIncludeDetails(true);
    Select(DST_NUMPOINTS);
    Select(DST_CPK);
    ShowReport(sheet, state, *rep, *select);
    const int heading = state.TitleRowCount;
    // The name, three records and two statistics.
    ASSERT_EQ(model.Cols(), 6);
    EXPECT_EQ(Text(heading, 1), rep->GetFormattedData(5, 1) + "\r\n" + rep->GetFormattedData(5, 2));
    // Statistics start behind the records: 1 name column + 3 records = column 4.
    EXPECT_EQ(Text(heading, 4), "N");
    EXPECT_EQ(Text(heading + 1, 3), "7.5");
    EXPECT_EQ(model.RowHeight(heading), 500);  // 2.5 text heights
}

TEST_F(StatisticsReportTest, NumericOnlyLeavesOutFieldsWithoutLimitsAlsoFromTotals) {
    const int32_t kept = AddVariable("Kept");
    const int32_t blank = AddVariable("Blank");
    // Without limits a field does not pass the numeric-only option, although its type is numeric.
    BlankLimits(blank);
    select->setReportNumericOnly(true);
    SetStat(kept, DST_NUMPOINTS, 5);
    SetStat(kept, DST_SUM, 10);
    SetStat(blank, DST_NUMPOINTS, 5);
    SetStat(blank, DST_SUM, 20);
    select->setReportFooter("%Total_Count% %Total_Sum%");
    ShowReport(sheet, state, *rep, *select);
    EXPECT_EQ(state.TableRowCount, 2);
    // Only Kept is counted: one field with a sum of 10, where both would give 2 and 30.
    EXPECT_EQ(Text(model.Rows() - 1, 1), "1 10.00");
}

TEST_F(StatisticsReportTest, ColumnHeadingsHiddenButKept) {
    ThreeVariables();
    select->setReportIncludeColumns(false);
    ShowReport(sheet, state, *rep, *select);
    // The row keeps its place in the grid, so row numbers do not depend on this option.
    EXPECT_TRUE(model.RowHidden(state.TitleRowCount));
    EXPECT_EQ(Text(state.TitleRowCount, 0), "Variable Name");
}

TEST_F(StatisticsReportTest, NoBodyRowsGiveTwoColumnsAndNoBorder) {
    select->setReportIncludeStatistics(false);
    ShowReport(sheet, state, *rep, *select);
    // No statistic is selected, yet a second column remains.
    EXPECT_EQ(model.Cols(), 2);
    EXPECT_EQ(state.TableRowCount, 1);
    EXPECT_EQ(model.Format(state.TitleRowCount, 0).border.bottom, 1);  // the heading's own box only
}

TEST_F(StatisticsReportTest, ShowingTwiceGivesTheSameGrid) {
    ThreeVariables();
    select->setReportHeader("a");
    ShowReport(sheet, state, *rep, *select);
    const std::string first = model.RangeText({0, 0, model.Rows() - 1, model.Cols() - 1});
    // Two lines use rows 0 and 1, so row 2 becomes the visible blank row; it must be unhidden
    // again.
    select->setReportHeader("a\r\nb");
    ShowReport(sheet, state, *rep, *select);
    EXPECT_FALSE(model.RowHidden(2));  // hidden by the first report
    select->setReportHeader("a");
    ShowReport(sheet, state, *rep, *select);
    // The third report must match the first although a different one was shown in between.
    EXPECT_EQ(model.RangeText({0, 0, model.Rows() - 1, model.Cols() - 1}), first);
    EXPECT_TRUE(model.RowHidden(2));
}

TEST_F(StatisticsReportTest, ColumnsFitBeforeHeaderLinesAreWritten) {
    ThreeVariables();
    select->setReportHeader("A very long report header that spills");
    ShowReport(sheet, state, *rep, *select);
    // Widths are 100 per character plus 100. The header text goes into this same column, so
    // fitting after it was written would stretch the column to the header's length.
    EXPECT_EQ(model.ColWidth(1), 100 * 1 + 100);   // "N" and "5", not the header line
    EXPECT_EQ(model.ColWidth(0), 100 * 15 + 100);  // "V5 - Bore Depth"
}

}  // namespace
}  // namespace jxreport::testing
