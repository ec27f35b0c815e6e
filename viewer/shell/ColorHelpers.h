#pragma once
// Colour arithmetic on plain RGB values (red in the low byte).
#include <cstdint>
#include <string>

#include "repository/jxChartColors.h"

namespace viewer {

void GetRGB(int32_t color, int16_t& red, int16_t& green, int16_t& blue);
int32_t GetGreyScale(int32_t color);
// A new colour set whose fourteen drawing colours are grey; the highlight, back and head colours
// keep their defaults.
jxrep::jxChartColorsPtr GetGreyScaleColors();
// Each part raised by 125, at most 255.
int32_t GetFadedColor(int32_t color);
// "#RRGGBB".
std::string GetHtmlColor(int32_t color);
// The log sheet's background for a screen of that many bits per pixel.
int32_t GridBackColorForDepth(int bitsPerPixel);

}  // namespace viewer
