#include "viewer/screens/qt/IntervalStatsGrid.h"

#include "platform/qt/grid/Grid.h"

namespace viewer {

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
    grid.AutoSize(0, 1);
    grid.SetExtendLastCol(true);
    grid.Select(1, 1, 1, 1);
}

}  // namespace viewer
