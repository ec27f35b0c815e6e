#pragma once
// The count axis under a forecast histogram: a tick for every n-th count (n = 1 up to 50 counts,
// else a fiftieth of the largest count), one at the largest count and its number.
#include <cstdint>

#include "charts/surface/DrawSurface.h"

namespace jxcharts {

// Ticks from Bottom down half a text line, stepping Step pixels per count from BarLeft.
void DrawCountAxis(DrawSurface& dc, int32_t BarLeft, double Step, int32_t MaxFrequency, int32_t Bottom,
                   int32_t LineWidth);

}  // namespace jxcharts
