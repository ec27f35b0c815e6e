#include "controls/report/ReportFrame.h"

namespace jxreport {

void ClearSheet(ReportSheet& sheet, int fixedRows, int frozenRows, int frozenCols) {
    auto& grid = sheet.grid;
    grid.Clear();
    sheet.redraw = false;
    for (int r = 0; r < grid.Rows(); ++r) grid.SetRowHidden(r, false);
    grid.SetRows(2);
    grid.SetFixedRows(fixedRows);
    grid.SetFixedCols(0);
    grid.SetFrozenRows(frozenRows);
    grid.SetFrozenCols(frozenCols);
    sheet.backColor = kNearWhite;
    sheet.backColorAlternate = kLightGrey;
    sheet.textSpill = true;
}

void PrepareGrid(ReportSheet& sheet, ReportState& state, int32_t kind) {
    state.ReportKind = kind;
    ClearSheet(sheet, 2, 0, 0);
    sheet.backColorFixed = kLightGrey;
    state.TitleRowCount = 0;
    state.TableRowCount = 0;
}

void FinishGrid(ReportSheet& sheet, const ReportState& state) {
    sheet.grid.SetFixedRows(state.TitleRowCount + 1);
    sheet.extendLastCol = state.ReportKind == 3;
    sheet.redraw = true;
}

int ReserveTitleBlock(jxgrid::GridModel& grid, int lines) {
    int heading = lines + 1;
    if (heading % 2 == 0) ++heading;
    grid.SetRows(heading + 1);
    if (heading == lines + 2) grid.SetRowHidden(lines + 1, true);
    return heading;
}

void WriteHeading(jxgrid::GridModel& grid, int row, const std::vector<std::string>& captions) {
    for (size_t c = 0; c < captions.size(); ++c) grid.SetTextMatrix(row, static_cast<int>(c), captions[c]);
    const jxgrid::CellRange heading{row, 0, row, static_cast<int>(captions.size()) - 1};
    Align(grid, heading, jxgrid::gridAlignCenterCenter);
    BoxAll(grid, heading);
}

void WriteLines(jxgrid::GridModel& grid, const std::vector<std::string>& lines, int first, int col) {
    for (size_t i = 0; i < lines.size(); ++i) {
        const int row = first + static_cast<int>(i);
        grid.SetTextMatrix(row, col, lines[i]);
        grid.SetCellAlignment(row, col, jxgrid::gridAlignLeftCenter);
    }
}

void AppendFooter(jxgrid::GridModel& grid, const std::vector<std::string>& lines, int col) {
    const int blank = grid.Rows();
    grid.SetRows(blank + 1 + static_cast<int>(lines.size()));
    WriteLines(grid, lines, blank + 1, col);
    Paint(grid, {blank, 0, grid.Rows() - 1, grid.Cols() - 1}, kNearWhite);
}

}  // namespace jxreport
