#pragma once
// The small picture of a signed percentage that the navigation control shows beside a field:
// a black frame filled with a colour and the value centred in it. The window layer draws it
// into an image (charts/qt/PercentImage.h).
#include <cstdint>
#include <string>

#include "charts/surface/DrawSurface.h"

namespace jxcharts {

// "+12.3%", "0.0%", "-5.0%".
std::string PercentText(double Value);
void DrawPercentPicture(DrawSurface& dc, int16_t Width, int16_t Height, double Value, Color Colour);

}  // namespace jxcharts
