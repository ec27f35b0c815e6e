// Long grids turned into HTML and CSV a run of rows per thread give the bytes a row-by-row walk
// over the grid gives: every kind of cell, format and row, stored or from a data source, and a
// failing row's lines.
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "controls/report/GridOutput.h"
#include "controls/report/ReportText.h"
#include "platform/qt/grid/GridDataSource.h"
#include "platform/qt/grid/GridModel.h"
#include "platform/vb/HtmlEscaping.h"
#include "testing/TempFolder.h"

namespace jxreport::testing {
namespace {

constexpr int kCols = 6;

// Texts of every kind a cell output treats apart.
const std::vector<std::string>& CellTexts() {
    static const std::vector<std::string> texts = {
        "12.30",        "",         "<b>&\"q\"", std::string("As Of: x  \0tail", 15),
        "two\r\nlines", "1,234.50", "  7.10  ",  "a,b",
        "-0.0",         "n/a",      "1e3",       "say \"hi\"",
    };
    return texts;
}

// A grid of `rows` rows with two fixed rows (the heading and a body row) and a fixed column,
// hidden rows, cells with alignments of their own or their column's, highlighted colours, NULs,
// CR LF and markup in their texts.
void FillLongGrid(jxgrid::GridModel& grid, int rows) {
    grid.SetRows(rows);
    grid.SetCols(kCols);
    grid.SetFixedRows(std::min(rows, 2));
    grid.SetFixedCols(1);
    grid.SetColAlignment(2, jxgrid::gridAlignRightCenter);
    grid.SetFixedAlignment(3, jxgrid::gridAlignRightBottom);
    grid.SetColAlignment(3, jxgrid::gridAlignLeftTop);
    const auto& texts = CellTexts();
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < kCols; ++c) {
            grid.SetTextMatrix(r, c, texts[static_cast<size_t>(r * 7 + c * 3) % texts.size()]);
            if ((r + c) % 4 == 0) grid.SetCellAlignment(r, c, (r + 2 * c) % 10);
            if ((r * c) % 11 == 5) grid.SetBackColor(r, c, kHighlight);
            if ((r + c) % 13 == 3) grid.SetBackColor(r, c, Rgb(1, 2, 3));
        }
        if (r % 97 == 41 || r % 1024 == 1023) grid.SetRowHidden(r, true);
    }
}

// What the table's cell of (row, col) reads, worked out for that cell alone.
std::string CellMarkup(const jxgrid::GridModel& grid, int row, int col, const std::string& tag,
                       uint32_t color) {
    const std::string whole = grid.TextMatrix(row, col);
    const std::string_view text = BeforeNul(whole);
    return "<" + tag + " NOWRAP ALIGN=" + AlignmentWord(grid.EffectiveAlignment(row, col)) + " BGCOLOR=\"#" +
           ColorText(color) + "\">" + (text.empty() ? std::string("&nbsp;") : vb::HtmlEscaped(text)) + "</" +
           tag + ">";
}

// The table of a grid whose heading is row 0 and whose body is every other row, row by row.
std::string TableRowByRow(const ReportSheet& sheet) {
    const auto& grid = sheet.grid;
    std::string html = "<TABLE BORDER=1 CELLPADDING=4 CELLSPACING=0>\r\n";
    for (int r = 0; r < grid.Rows(); ++r) {
        if (grid.RowHidden(r)) continue;
        html += " <TR>";
        for (int c = 0; c < grid.Cols(); ++c)
            html += r == 0 ? CellMarkup(grid, r, c, "TH", sheet.backColorAlternate)
                           : CellMarkup(grid, r, c, "TD", grid.Format(r, c).backColor);
        html += " </TR>\r\n";
    }
    return html + "</TABLE>";
}

std::string LinesRowByRow(const jxgrid::GridModel& grid) {
    std::string lines;
    for (int r = 0; r < grid.Rows(); ++r)
        if (!grid.RowHidden(r)) lines += CsvLine(grid, r) + "\r\n";
    return lines;
}

// Records whose texts hold what stored cells hold; reading record `failing` raises.
struct Records : jxgrid::GridDataSource {
    explicit Records(int count, int failing = -1) : count(count), failing(failing) {}
    int FieldCount() const override { return kCols - 1; }
    int RecordCount() const override { return count; }
    std::string FieldName(int field) const override { return "F" + std::to_string(field); }
    std::string Data(int field, int record) const override {
        if (record == failing && field == 2) throw std::runtime_error("unreadable record");
        return CellTexts()[static_cast<size_t>(record * 5 + field) % CellTexts().size()];
    }
    void SetData(int, int, const std::string&) override {}
    int count, failing;
};

class OutputInRunsTest : public ::testing::Test {
protected:
    jxtest::TempFolder temp;
    std::string path = (temp / "long.csv").string();
};

TEST_F(OutputInRunsTest, StoredGridsAsRowByRow) {
    // Around the edges of a run of rows, and enough rows for several threads and several rounds of
    // runs before lines are written.
    for (int rows : {1, 2, 1024, 1025, 2049, 20011, 70001}) {
        SCOPED_TRACE(rows);
        jxgrid::GridModel grid;
        FillLongGrid(grid, rows);
        ReportSheet sheet(grid);
        EXPECT_EQ(GenerateHTML(sheet, {0, 0, rows}), TableRowByRow(sheet));
        ASSERT_TRUE(WriteCsvFile(grid, path, ExportOpenOutput));
        EXPECT_EQ(temp.Read("long.csv"), LinesRowByRow(grid));
    }
}

TEST_F(OutputInRunsTest, VirtualRowsAsRowByRow) {
    Records records(3 * 4096 + 5);
    jxgrid::GridModel grid;
    grid.SetCols(kCols);
    grid.SetTextMatrix(0, 1, "<head>");
    grid.SetDataSource(&records);
    ReportSheet sheet(grid);
    EXPECT_EQ(GenerateHTML(sheet, {0, 0, grid.Rows()}), TableRowByRow(sheet));
    ASSERT_TRUE(WriteCsvFile(grid, path, ExportOpenOutput));
    EXPECT_EQ(temp.Read("long.csv"), LinesRowByRow(grid));
}

TEST_F(OutputInRunsTest, FailingRowKeepsTheLinesBeforeIt) {
    // The record fails in the middle of its line: no part of that line is written.
    for (int failing : {0, 1500, 9000}) {
        SCOPED_TRACE(failing);
        Records records(3 * 4096, failing);
        jxgrid::GridModel grid;
        grid.SetCols(kCols);
        grid.SetDataSource(&records);
        std::string before;
        for (int r = 0; r <= failing; ++r) before += CsvLine(grid, r) + "\r\n";
        EXPECT_THROW(WriteCsvFile(grid, path, ExportOpenOutput), std::runtime_error);
        EXPECT_EQ(temp.Read("long.csv"), before);
        ReportSheet sheet(grid);
        EXPECT_THROW(GenerateHTML(sheet, {0, 0, grid.Rows()}), std::runtime_error);
    }
}

TEST_F(OutputInRunsTest, FileThatTakesNothingFails) {
    // A line held back by the stream and lines written a run at a time.
    for (int rows : {1, 20011}) {
        SCOPED_TRACE(rows);
        jxgrid::GridModel grid;
        FillLongGrid(grid, rows);
        EXPECT_FALSE(WriteCsvFile(grid, "/dev/full", ExportOpenOutput));
    }
}

}  // namespace
}  // namespace jxreport::testing
