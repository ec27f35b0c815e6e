// Whole statistics report grids on a small view, compared with fixed dumps: every text, tooltip,
// format, border, size and hidden row a layout writes.
#include <gtest/gtest.h>

#include <string>

#include "controls/report/StatisticsReport.h"
#include "controls/report/tests/ReportFixture.h"
#include "repository/StatDefinitions.h"

namespace jxreport::testing {
namespace {

using namespace jxrep;

class ReportLayoutDumpTest : public ReportFixture {
protected:
    // Two numeric variables (one with a stored number rather than a text, one empty cell) and a
    // text one, five records with range 2 over records 2 to 4, two statistics, one highlighted.
    void SmallView() {
        AddVariable("Bore_Depth");
        AddVariable("Operator", jxText, 10, 0);
        AddVariable("Width");
        // Record 2, for example, holds "2.25", "op2" and "20"; r % 3 makes record 3 "op0".
        for (int32_t r = 1; r <= 5; ++r)
            AddRow(r, {std::to_string(r) + ".25", "op" + std::to_string(r % 3), std::to_string(10 * r)});
        // Replaces the text "30" of record 3 in Width, so the dumps show 12.5 there.
        rep->SetValue(3, 5, {vb::Variant(12.5), 0, false});
        // Replaces "op1" of record 4 in Operator; the dumps still list the cell, with empty text
        // and the left alignment of its variable.
        rep->SetValue(4, 4, {vb::Variant(""), 0, false});
        // Records 1 and 5 stay outside the range, so 1.25 and 5.25 must not turn up in a dump.
        SetRange2(2, 4);
        select->setReportIncludeDetails(true);
        // The tilde comes out as a tab in the dumped header cell.
        select->setReportHeader("Weekly~report");
        // The line break splits the footer over two grid rows, one cell each.
        select->setReportFooter("Signed:\r\nChecked:");
        Select(DST_NUMPOINTS);
        Select(DST_CPK);
        // Fields 1 and 2 are Date and Time, so the three variables added above are 3 to 5.
        for (int32_t f = 3; f <= 5; ++f) {
            SetStat(f, DST_NUMPOINTS, 3, "3");
            // Only Width (field 5) is flagged, so one Cpk cell in each dump has a tooltip and a
            // colour of its own.
            SetStat(f, DST_CPK, 1.5, "1.500", f == 5);
        }
    }
};

// Variables are columns here: the records run down first and the statistics follow below them.
TEST_F(ReportLayoutDumpTest, AcrossTopWithDetails) {
    SmallView();
    select->setReportType(kReportAcrossTop);
    ShowReport(sheet, state, *rep, *select);
    // The 12 rows are header, blank, hidden filler, heading, 3 records, 2 statistics, blank and 2
    // footer lines. Header and footer text sits in column 2, behind the frozen Date and Time
    // columns. The border under the last record separates the details from the statistics, and a
    // second one closes the table. Widths are 100 per character plus 100: the 10 characters of a
    // date give 1100, "Depth" gives 600.
    EXPECT_EQ(DumpGrid(model), R"(rows 12 cols 5 frozen 4,2
row 0 h255
 0 [] a9 bg16711422 b0000
 1 [] a9 bg16711422 b0000
 2 [Weekly\treport] a1 bg16711422 b0000
 3 [] a9 bg16711422 b0000
 4 [] a9 bg16711422 b0000
row 1 h255
 0 [] a9 bg16711422 b0000
 1 [] a9 bg16711422 b0000
 2 [] a9 bg16711422 b0000
 3 [] a9 bg16711422 b0000
 4 [] a9 bg16711422 b0000
row 2 h255 hidden
row 3 h900
 0 [Date] a4 bg0 b1101
 1 [Time] a4 bg0 b1101
 2 [Bore\r\nDepth\r\n] a4 bg0 b1101
 3 [Operator\r\n\r\n] a4 bg0 b1101
 4 [Width\r\n\r\n] a4 bg0 b1111
row 4 h255
 0 [2024-03-02] a9 bg0 b0000
 1 [10:00:02] a9 bg0 b0000
 2 [2.25] a7 bg0 b0000
 3 [op2] a1 bg0 b0000
 4 [20] a7 bg0 b0000
row 5 h255
 0 [2024-03-03] a9 bg0 b0000
 1 [10:00:03] a9 bg0 b0000
 2 [3.25] a7 bg0 b0000
 3 [op0] a1 bg0 b0000
 4 [12.5] a7 bg0 b0000
row 6 h255
 0 [2024-03-04] a9 bg0 b0001
 1 [10:00:04] a9 bg0 b0001
 2 [4.25] a7 bg0 b0001
 3 [] a1 bg0 b0001
 4 [40] a7 bg0 b0001
row 7 h255
 0 [N] a9 bg0 b0000
 2 [3] a7 bg0 b0000
 3 [3] a7 bg0 b0000
 4 [3] a7 bg0 b0000
row 8 h255
 0 [Cpk] a9 bg0 b0001
 1 [] a9 bg0 b0001
 2 [1.500] a7 bg0 b0001
 3 [1.500] a7 bg0 b0001
 4 [1.500] tip[  ] a7 bg16776960 b0001
row 9 h255
 0 [] a9 bg16711422 b0000
 1 [] a9 bg16711422 b0000
 2 [] a9 bg16711422 b0000
 3 [] a9 bg16711422 b0000
 4 [] a9 bg16711422 b0000
row 10 h255
 0 [] a9 bg16711422 b0000
 1 [] a9 bg16711422 b0000
 2 [Signed:] a1 bg16711422 b0000
 3 [] a9 bg16711422 b0000
 4 [] a9 bg16711422 b0000
row 11 h255
 0 [] a9 bg16711422 b0000
 1 [] a9 bg16711422 b0000
 2 [Checked:] a1 bg16711422 b0000
 3 [] a9 bg16711422 b0000
 4 [] a9 bg16711422 b0000
widths 1100 900 600 900 600)");
}

// No report type is set, so the default layout applies: one row per variable, with the records as
// columns and the statistics to their right.
TEST_F(ReportLayoutDumpTest, DownSideWithDetails) {
    SmallView();
    ShowReport(sheet, state, *rep, *select);
    // The 6 columns are the name, 3 records and 2 statistics; the 10 rows are 4 up to the heading,
    // 3 variables, a blank and 2 footer lines. Only the name column is frozen, so header and
    // footer start in column 1. The heading is 500 high because date and time share a cell on two
    // lines. The last border runs under Width, the last variable, across details and statistics
    // alike.
    EXPECT_EQ(DumpGrid(model), R"(rows 10 cols 6 frozen 4,1
row 0 h255
 0 [] a9 bg16711422 b0000
 1 [Weekly\treport] a1 bg16711422 b0000
 2 [] a9 bg16711422 b0000
 3 [] a9 bg16711422 b0000
 4 [] a9 bg16711422 b0000
 5 [] a9 bg16711422 b0000
row 1 h255
 0 [] a9 bg16711422 b0000
 1 [] a9 bg16711422 b0000
 2 [] a9 bg16711422 b0000
 3 [] a9 bg16711422 b0000
 4 [] a9 bg16711422 b0000
 5 [] a9 bg16711422 b0000
row 2 h255 hidden
row 3 h500
 0 [Variable Name] a4 bg0 b1101
 1 [2024-03-02\r\n10:00:02] a4 bg0 b1101
 2 [2024-03-03\r\n10:00:03] a4 bg0 b1101
 3 [2024-03-04\r\n10:00:04] a4 bg0 b1101
 4 [N] a4 bg0 b1101
 5 [Cpk] a4 bg0 b1111
row 4 h255
 0 [V3 - Bore Depth] a9 bg0 b0000
 1 [2.25] a7 bg0 b0000
 2 [3.25] a7 bg0 b0000
 3 [4.25] a7 bg0 b0000
 4 [3] a7 bg0 b0000
 5 [1.500] a7 bg0 b0000
row 5 h255
 0 [V4 - Operator] a9 bg0 b0000
 1 [op2] a1 bg0 b0000
 2 [op0] a1 bg0 b0000
 3 [] a1 bg0 b0000
 4 [3] a7 bg0 b0000
 5 [1.500] a7 bg0 b0000
row 6 h255
 0 [V5 - Width] a9 bg0 b0001
 1 [20] a7 bg0 b0001
 2 [12.5] a7 bg0 b0001
 3 [40] a7 bg0 b0001
 4 [3] a7 bg0 b0001
 5 [1.500] tip[  ] a7 bg16776960 b0001
row 7 h255
 0 [] a9 bg16711422 b0000
 1 [] a9 bg16711422 b0000
 2 [] a9 bg16711422 b0000
 3 [] a9 bg16711422 b0000
 4 [] a9 bg16711422 b0000
 5 [] a9 bg16711422 b0000
row 8 h255
 0 [] a9 bg16711422 b0000
 1 [Signed:] a1 bg16711422 b0000
 2 [] a9 bg16711422 b0000
 3 [] a9 bg16711422 b0000
 4 [] a9 bg16711422 b0000
 5 [] a9 bg16711422 b0000
row 9 h255
 0 [] a9 bg16711422 b0000
 1 [Checked:] a1 bg16711422 b0000
 2 [] a9 bg16711422 b0000
 3 [] a9 bg16711422 b0000
 4 [] a9 bg16711422 b0000
 5 [] a9 bg16711422 b0000
widths 1600 1100 1100 1100 200 600)");
}

}  // namespace
}  // namespace jxreport::testing
