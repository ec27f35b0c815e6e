#pragma once
// The chart rectangle the last drawing of a control laid out, in the control's pixels: where the
// mouse and the highlight count, and what hosts and tests read. A reader sees the rectangle at the
// control's size: a redraw a resize left for later runs first.
#include <cstdint>

#include "charts/qt/ChartWidget.h"

namespace jxcharts::qt {

class ChartArea {
public:
    explicit ChartArea(const ChartWidget* drawn) : drawn_(*drawn) {}

    int32_t ChartLeft() const { return Settled(chartLeft_); }
    int32_t ChartTop() const { return Settled(chartTop_); }
    int32_t ChartRight() const { return Settled(chartRight_); }
    int32_t ChartBottom() const { return Settled(chartBottom_); }

protected:
    // On the rectangle or its edges.
    bool InChart(double x, double y) const {
        drawn_.DrawIfDue();
        return chartLeft_ <= x && x <= chartRight_ && chartTop_ <= y && y <= chartBottom_;
    }

    int32_t chartLeft_ = 0, chartTop_ = 0, chartRight_ = 0, chartBottom_ = 0;

private:
    int32_t Settled(const int32_t& edge) const {
        drawn_.DrawIfDue();
        return edge;
    }

    const ChartWidget& drawn_;
};

}  // namespace jxcharts::qt
