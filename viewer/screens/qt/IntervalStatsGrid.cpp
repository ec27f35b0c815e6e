#include "viewer/screens/qt/IntervalStatsGrid.h"

#include <QEvent>
#include <algorithm>

#include "platform/qt/Units.h"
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

// Both columns sized to the texts they show. Columns wider together than the grid would scroll
// the labels out of sight: the values then keep their width (up to half the grid) and the labels
// take the rest.
void FitColumns(jxgrid::Grid& grid) {
    jxgrid::GridModel& model = grid.Model();
    if (model.Cols() != 2) return;
    int labels = static_cast<int>(WidestText(grid, 0) + 0.5);
    int values = static_cast<int>(WidestText(grid, 1) + 0.5);
    const int available = static_cast<int>(jxqt::PixelsToTwips(grid.viewport()->width()));
    if (available > 0 && labels + values > available) {
        values = std::min(values, available / 2);
        labels = available - values;
    }
    model.SetColWidth(0, labels);
    model.SetColWidth(1, values);
}

// Fits the columns again whenever the pane gives the grid another size. It watches the viewport:
// the grid's own resize comes before its viewport takes the new width the fit is measured on.
class ColumnFitter : public QObject {
public:
    explicit ColumnFitter(jxgrid::Grid& grid) : QObject(&grid), grid_(grid), viewport_(grid.viewport()) {
        setObjectName(kName);
        viewport_->installEventFilter(this);
    }
    static constexpr const char* kName = "intervalStatsColumnFitter";

protected:
    // The viewport is kept from the start: the grid is no scroll area any more while it is being
    // destroyed, and its viewport still hears events then.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Resize && watched == viewport_) FitColumns(grid_);
        return false;
    }

private:
    jxgrid::Grid& grid_;
    QObject* const viewport_;
};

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
    if (!grid.findChild<QObject*>(ColumnFitter::kName, Qt::FindDirectChildrenOnly)) new ColumnFitter(grid);
    grid.SetExtendLastCol(true);
    grid.Select(1, 1, 1, 1);
}

}  // namespace viewer::qt
