#include "viewer/screens/qt/IntervalStatsGrid.h"

#include <algorithm>

#include "platform/qt/grid/Grid.h"

namespace viewer::qt {

namespace {

// The widest text of a column over the rows that show, heading rows left out: they are merged
// across the grid, so their texts size neither column.
double WidestText(jxgrid::Grid& grid, int col) {
    const jxgrid::GridModel& model = grid.Model();
    double widest = 0;
    for (int row = model.FixedRows(); row < model.Rows(); ++row) {
        if (model.RowHidden(row) || model.MergeRow(row)) continue;
        widest = std::max(widest, grid.LineWidthTwips(model.TextMatrix(row, col), false));
    }
    return widest;
}

// Both columns sized to the texts they show; the last one stretches to the grid's width, and a
// grid narrower than the two scrolls to the values.
void FitColumns(jxgrid::Grid& grid) {
    jxgrid::GridModel& model = grid.Model();
    if (model.Cols() != 2) return;
    for (int col = 0; col < 2; ++col) model.SetColWidth(col, static_cast<int>(WidestText(grid, col) + 0.5));
}

}  // namespace

void ShowIntervalStatsRows(jxgrid::Grid& grid, const IntervalStatsTable& rows) {
    jxgrid::GridModel& model = grid.Model();
    grid.SetRedraw(false);
    grid.Clear();
    model.SetRows(kIntervalStatsRows);
    model.SetCols(2);
    model.SetFixedRows(1);
    model.SetFixedCols(0);
    model.SetColAlignment(0, jxgrid::gridAlignLeftCenter);
    model.SetColAlignment(1, jxgrid::gridAlignRightCenter);
    model.SetMergeCells(jxgrid::gridMergeFree);
    const uint32_t headingColor = grid.Look().backColorFixed;
    for (int row = 0; row < kIntervalStatsRows; ++row) {
        const IntervalStatsRow& cells = rows[static_cast<std::size_t>(row)];
        model.SetTextMatrix(row, 0, cells.Label);
        model.SetTextMatrix(row, 1, cells.Value);
        model.SetCellData(row, 0, vb::Variant(cells.LabelData));
        model.SetCellData(row, 1, vb::Variant(cells.ValueData));
        model.SetRowHidden(row, cells.Hidden);
        model.SetMergeRow(row, cells.Heading);
        if (!cells.Heading) continue;
        for (int col = 0; col < 2; ++col) {
            model.SetCellAlignment(row, col, jxgrid::gridAlignCenterCenter);
            model.SetBackColor(row, col, headingColor);
        }
    }
    grid.SetRedraw(true);
    FitColumns(grid);
    grid.SetExtendLastCol(true);
    grid.Select(1, 1, 1, 1);
    // The selected kind cell brings the values into view; the labels beside them stay in view.
    grid.SetLeftCol(0);
}

}  // namespace viewer::qt
