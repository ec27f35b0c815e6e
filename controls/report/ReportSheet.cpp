#include "controls/report/ReportSheet.h"

#include <cmath>

#include "platform/vb/Rounding.h"

namespace jxreport {

int TextRowHeight(const ReportSheet& sheet, double factor) {
    return static_cast<int>(vb::RoundHalfEven(sheet.textHeight * factor));
}

void BoxAll(jxgrid::GridModel& grid, jxgrid::CellRange range) {
    grid.SetBorderRange(range, 0, 1, 1, 1, 1, 1, 1);
}

void BoxOuter(jxgrid::GridModel& grid, jxgrid::CellRange range) {
    grid.SetBorderRange(range, 0, 1, 1, 1, 1, 0, 0);
}

void LineBelow(jxgrid::GridModel& grid, int row) {
    grid.SetBorderRange({row, 0, row, grid.Cols() - 1}, 0, 0, 0, 0, 1, 0, 0);
}

void Align(jxgrid::GridModel& grid, jxgrid::CellRange range, int alignment) {
    grid.FormatRange(range, [alignment](jxgrid::CellFormat& f) { f.alignment = alignment; });
}

void Paint(jxgrid::GridModel& grid, jxgrid::CellRange range, uint32_t color) {
    grid.FormatRange(range, [color](jxgrid::CellFormat& f) { f.backColor = color; });
}

void MarkHighlighted(jxgrid::GridModel& grid, int row, int col, const std::string& reason) {
    grid.SetCellDataText(row, col, " " + reason + " ");
    grid.SetBackColor(row, col, kHighlight);
    BoxOuter(grid, {row, col, row, col});
}

void FitColumns(ReportSheet& sheet) {
    if (sheet.grid.Cols() > 0 && sheet.measure)
        sheet.grid.AutoSize(0, sheet.grid.Cols() - 1, true, kFitExtraTwips, sheet.measure,
                            sheet.threadMeasure);
}

}  // namespace jxreport
