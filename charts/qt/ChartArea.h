#pragma once
// The chart rectangle the last drawing of a control laid out, in the control's pixels: where the
// mouse and the highlight count, and what hosts and tests read.
#include <cstdint>

namespace jxcharts::qt {

class ChartArea {
public:
    int32_t ChartLeft() const { return chartLeft_; }
    int32_t ChartTop() const { return chartTop_; }
    int32_t ChartRight() const { return chartRight_; }
    int32_t ChartBottom() const { return chartBottom_; }

protected:
    // On the rectangle or its edges.
    bool InChart(double x, double y) const {
        return chartLeft_ <= x && x <= chartRight_ && chartTop_ <= y && y <= chartBottom_;
    }

    int32_t chartLeft_ = 0, chartTop_ = 0, chartRight_ = 0, chartBottom_ = 0;
};

}  // namespace jxcharts::qt
