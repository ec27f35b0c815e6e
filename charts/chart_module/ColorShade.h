#pragma once
// The faded shade of a colour that a chart draws outside its current record range.
#include <cstdint>

#include "charts/surface/DrawObjects.h"

namespace jxcharts {

// A system colour is split like a plain colour: its low three bytes.
void SplitColor(Color Colour, int16_t& Red, int16_t& Green, int16_t& Blue);
// 125 added to each part, at most 255.
Color GetFadedColor(Color Colour);

}  // namespace jxcharts
