/*
 * Carries out the frame's requests on the three charts and on the log sheet grid. Chart calls pick
 * their widget by a number from 1 to 3 through Chart(), while grid calls go to the grid's model,
 * its look or the widget itself. Row 0 of the grid is its heading row.
 */
#include "viewer/shell/qt/WindowControls.h"

#include <algorithm>

#include "charts/control_chart/qt/ControlChart.h"
#include "platform/qt/grid/Grid.h"

namespace viewer::qt {

ChartLook WindowControls::Look(int chart) const {
    const jxcharts::qt::ControlChart& c = Chart(chart);
    return {c.ControlChartStyle(), c.RangeChartStyle(), c.LineWidth()};
}

void WindowControls::setLook(int chart, const ChartLook& look) {
    jxcharts::qt::ControlChart& c = Chart(chart);
    c.setControlChartStyle(look.ControlChartStyle);
    c.setRangeChartStyle(look.RangeChartStyle);
    // The chart takes a 16-bit width, so the value has to fit that range.
    c.setLineWidth(static_cast<int16_t>(look.LineWidth));
}

void WindowControls::setChartColors(int chart, jxrep::jxChartColorsPtr colors) {
    Chart(chart).setChartColors(std::move(colors));
}

void WindowControls::setShowNavigationControl(int chart, bool show) {
    Chart(chart).setShowNavigationControl(show);
}

void WindowControls::setShowRangeChart(int chart, bool show) {
    Chart(chart).setShowRangeChart(show);
}

void WindowControls::ClearNavigationItems(int chart) {
    Chart(chart).NavigationItems()->Clear();
}

void WindowControls::ClearDataSets(int chart) {
    Chart(chart).DataSets()->Clear();
}

void WindowControls::Refresh(int chart) {
    Chart(chart).Refresh();
}

void WindowControls::setGridBackColor(int32_t color) {
    // Plain and alternate rows get the same colour, so no banding shows. LookChanged follows once
    // both are written.
    grid_.Look().backColor = static_cast<uint32_t>(color);
    grid_.Look().backColorAlternate = static_cast<uint32_t>(color);
    grid_.LookChanged();
}

void WindowControls::FormatGridHeader(int32_t backColor, int32_t alignment,
                                      const std::vector<std::string>& texts) {
    jxgrid::GridModel& model = grid_.Model();
    // After ClearGrid there is no row 0 to format.
    if (model.Rows() < 1) return;
    for (int col = 0; col < model.Cols(); ++col) {
        model.SetBackColor(0, col, static_cast<uint32_t>(backColor));
        model.SetCellAlignment(0, col, alignment);
    }
    // The shorter of the two lists ends the loop: three texts on five columns leave the last two
    // headings as they were, and surplus texts are dropped.
    for (size_t i = 0; i < texts.size() && static_cast<int>(i) < model.Cols(); ++i)
        model.SetTextMatrix(0, static_cast<int>(i), texts[i]);
}

void WindowControls::ClearGrid() {
    jxgrid::GridModel& model = grid_.Model();
    // A closed application's records go with it.
    if (model.DataSource()) model.SetDataSource(nullptr);
    // The heading row goes too, so FormatGridHeader does nothing until the grid has rows again.
    model.SetRows(0);
    model.SetCols(0);
}

void WindowControls::setGridEnabled(bool enabled) {
    grid_.setEnabled(enabled);
}

void WindowControls::setGridRowHidden(int32_t row, bool hidden) {
    if (row < grid_.Model().Rows()) grid_.Model().SetRowHidden(row, hidden);
}

int32_t WindowControls::GridSelectionLastCol() const {
    // A selection can be extended to the left: starting at column 5 and ending at column 2, the
    // result is still 5.
    return std::max(grid_.Col(), grid_.ColSel());
}

void WindowControls::setGridFrozenCols(int32_t cols) {
    grid_.Model().SetFrozenCols(cols);
}

void WindowControls::RefreshGrid() {
    grid_.viewport()->update();
}

}  // namespace viewer::qt
