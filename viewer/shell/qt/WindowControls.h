/*
 * Implements the frame's control interface on top of widgets that belong to the window. The frame
 * can thus drive charts and grid through FrameControls alone, and the widgets must outlive this
 * object.
 */
#pragma once
// The frame's view of the window's real control charts and log sheet grid.
#include <array>

#include "viewer/shell/FrameControls.h"

namespace jxcharts::qt {
class ControlChart;
}
namespace jxgrid {
class Grid;
}

namespace viewer::qt {

class WindowControls : public FrameControls {
public:
    WindowControls(std::array<jxcharts::qt::ControlChart*, 3> charts, jxgrid::Grid& grid)
        : charts_(charts), grid_(grid) {}

    ChartLook Look(int chart) const override;
    void setLook(int chart, const ChartLook& look) override;
    void setChartColors(int chart, jxrep::jxChartColorsPtr colors) override;
    void setShowNavigationControl(int chart, bool show) override;
    void setShowRangeChart(int chart, bool show) override;
    void ClearNavigationItems(int chart) override;
    void ClearDataSets(int chart) override;
    void Refresh(int chart) override;
    void setGridBackColor(int32_t color) override;
    void FormatGridHeader(int32_t backColor, int32_t alignment,
                          const std::vector<std::string>& texts) override;
    void ClearGrid() override;
    void setGridEnabled(bool enabled) override;
    void setGridRowHidden(int32_t row, bool hidden) override;
    int32_t GridSelectionLastCol() const override;
    void setGridFrozenCols(int32_t cols) override;
    void RefreshGrid() override;

private:
    // Turns chart numbers 1 to 3 into array positions 0 to 2. For 0 the cast wraps to a huge
    // position, so at() throws std::out_of_range there just as it does for 4.
    jxcharts::qt::ControlChart& Chart(int chart) const { return *charts_.at(static_cast<size_t>(chart - 1)); }

    // Borrowed pointers, not freed here, and each must point to a chart before a call uses its
    // number.
    std::array<jxcharts::qt::ControlChart*, 3> charts_;
    jxgrid::Grid& grid_;
};

}  // namespace viewer::qt
