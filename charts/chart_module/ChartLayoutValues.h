#pragma once
// The layout values the control-chart family shares within one thread: the marker picture's size
// and the heights of the bands above and under the chart as the last layout pass left them.
#include <cstdint>

namespace jxcharts {

struct ChartLayoutValues {
    int16_t TibHeight = 0, TibWidth = 0;
    float TopOffset = 0, BottomOffset = 0;
};

ChartLayoutValues& SharedLayoutValues();

}  // namespace jxcharts
