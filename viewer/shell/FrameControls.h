#pragma once
// The landed controls of the main window that the frame sets itself: ControlChart1 to
// ControlChart3 and the log sheet grid VSFlexGrid1. The window layer hands the real controls over;
// the stand-ins keep what the frame set, for the frame's own tests.
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "repository/jxChartColors.h"

namespace viewer {

// What the Options menu's style and width checks follow.
struct ChartLook {
    int32_t ControlChartStyle = 0;
    int32_t RangeChartStyle = 0;
    int32_t LineWidth = 1;
};

class FrameControls {
public:
    virtual ~FrameControls() = default;
    // Charts are numbered as their controls: 1 for ControlChart1.
    virtual ChartLook Look(int chart) const = 0;
    virtual void setLook(int chart, const ChartLook& look) = 0;
    // Nothing: the chart's own colours.
    virtual void setChartColors(int chart, jxrep::jxChartColorsPtr colors) = 0;
    virtual void setShowNavigationControl(int chart, bool show) = 0;
    virtual void setShowRangeChart(int chart, bool show) = 0;
    // Empties the chart's own navigation list.
    virtual void ClearNavigationItems(int chart) = 0;
    virtual void ClearDataSets(int chart) = 0;
    virtual void Refresh(int chart) = 0;

    // The log sheet grid: both of its background colours.
    virtual void setGridBackColor(int32_t color) = 0;
    // Row 0 over every column takes the colour and alignment; its first cells the texts.
    virtual void FormatGridHeader(int32_t backColor, int32_t alignment,
                                  const std::vector<std::string>& texts) = 0;
    // No rows and no columns.
    virtual void ClearGrid() = 0;
    virtual void setGridEnabled(bool enabled) = 0;
    virtual void setGridRowHidden(int32_t row, bool hidden) = 0;
    // The last column (0-based) of the grid's selection.
    virtual int32_t GridSelectionLastCol() const = 0;
    virtual void setGridFrozenCols(int32_t cols) = 0;
    virtual void RefreshGrid() = 0;
};

struct GridStandIn {
    int32_t backColor = 0;
    int32_t backColorAlternate = 0;
    int32_t rows = 1;
    int32_t cols = 2;
    int32_t row0BackColor = 0;
    int32_t row0Alignment = 0;
    std::map<int32_t, std::string> row0Cells;
    bool enabled = true;
    std::map<int32_t, bool> hiddenRows;
    int32_t col = 0;
    int32_t colSel = 0;
    int32_t frozenCols = 0;
    int32_t refreshes = 0;
};
struct ControlChartStandIn {
    ChartLook look;
    bool ShowRangeChart = false;
    bool ShowNavigationControl = false;
    int32_t navigationItems = 0;
    int32_t dataSets = 0;
    int32_t refreshes = 0;
    jxrep::jxChartColorsPtr ChartColors;
};

class StandInControls : public FrameControls {
public:
    ChartLook Look(int chart) const override { return Chart(chart).look; }
    void setLook(int chart, const ChartLook& look) override { Chart(chart).look = look; }
    void setChartColors(int chart, jxrep::jxChartColorsPtr colors) override {
        Chart(chart).ChartColors = std::move(colors);
    }
    void setShowNavigationControl(int chart, bool show) override {
        Chart(chart).ShowNavigationControl = show;
    }
    void setShowRangeChart(int chart, bool show) override { Chart(chart).ShowRangeChart = show; }
    void ClearNavigationItems(int chart) override { Chart(chart).navigationItems = 0; }
    void ClearDataSets(int chart) override { Chart(chart).dataSets = 0; }
    void Refresh(int chart) override { ++Chart(chart).refreshes; }
    void setGridBackColor(int32_t color) override;
    void FormatGridHeader(int32_t backColor, int32_t alignment,
                          const std::vector<std::string>& texts) override;
    void ClearGrid() override;
    void setGridEnabled(bool enabled) override { VSFlexGrid1.enabled = enabled; }
    void setGridRowHidden(int32_t row, bool hidden) override { VSFlexGrid1.hiddenRows[row] = hidden; }
    int32_t GridSelectionLastCol() const override;
    void setGridFrozenCols(int32_t cols) override { VSFlexGrid1.frozenCols = cols; }
    void RefreshGrid() override { ++VSFlexGrid1.refreshes; }

    ControlChartStandIn& Chart(int chart) { return charts.at(static_cast<size_t>(chart - 1)); }
    const ControlChartStandIn& Chart(int chart) const { return charts.at(static_cast<size_t>(chart - 1)); }

    GridStandIn VSFlexGrid1;
    std::array<ControlChartStandIn, 3> charts;
};

}  // namespace viewer
