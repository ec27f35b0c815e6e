#pragma once
// A label in a chart's right margin: the text with a blank on either side, left edge at X,
// vertically centred on Y, over whatever lies behind it.
#include <cstdint>
#include <string_view>

#include "charts/surface/DrawSurface.h"

namespace jxcharts {

void DrawMarginLabel(DrawSurface& dc, std::string_view Text, int32_t X, int32_t Y);

}  // namespace jxcharts
