/*
 * Takes packed colours apart, changes the parts and packs them again. GetRGB is the step that the
 * grey, faded and HTML conversions share, so the part order is decided there, and
 * GetGreyScaleColors applies the grey conversion to a whole colour set.
 */
#include "viewer/shell/ColorHelpers.h"

#include <algorithm>
#include <cstdio>

#include "platform/vb/Rounding.h"

namespace viewer {

using jxrep::RGB;

// Peels off the lowest part, subtracts it and divides by 256 to bring down the next. 51455 gives
// red 255, then (51455 - 255) / 256 = 200 as green, and blue 0.
void GetRGB(int32_t color, int16_t& red, int16_t& green, int16_t& blue) {
    red = static_cast<int16_t>(color % 256);
    color = (color - red) / 256;
    green = static_cast<int16_t>(color % 256);
    color = (color - green) / 256;
    blue = static_cast<int16_t>(color % 256);
}

int32_t GetGreyScale(int32_t color) {
    int16_t r, g, b;
    GetRGB(color, r, g, b);
    // Dividing by 3.0 keeps the fraction for the rounding: parts 10, 10 and 12 give 10.67, so 11.
    const int grey = static_cast<int>(vb::RoundHalfEven((r + g + b) / 3.0));
    return RGB(grey, grey, grey);
}

jxrep::jxChartColorsPtr GetGreyScaleColors() {
    auto colors = std::make_shared<jxrep::jxChartColors>();
    jxrep::jxChartColors& c = *colors;
// Pastes the name into getter and setter, so each default colour is read from the new set and its
// grey written back to the same property.
#define JX_GREY(name) c.set##name(GetGreyScale(c.name()));
    JX_GREY(UpperSpecColor)
    JX_GREY(UpperControlColor)
    JX_GREY(UpperWarningColor)
    JX_GREY(TargetColor)
    JX_GREY(LowerWarningColor)
    JX_GREY(LowerControlColor)
    JX_GREY(LowerSpecColor)
    JX_GREY(TargetLineColor)
    JX_GREY(AverageLineColor)
    JX_GREY(ChartLineColor)
    JX_GREY(ChartPointColor)
    JX_GREY(StatHighlightColor)
    JX_GREY(TooltipColor)
    JX_GREY(MethodHighlightColor)
#undef JX_GREY
    return colors;
}

int32_t GetFadedColor(int32_t color) {
    int16_t r, g, b;
    GetRGB(color, r, g, b);
    auto fade = [](int part) { return std::min(part + 125, 255); };
    return RGB(fade(r), fade(g), fade(b));
}

std::string GetHtmlColor(int32_t color) {
    int16_t r, g, b;
    GetRGB(color, r, g, b);
    // Exactly "#", six digits and the closing NUL.
    char text[8];
    std::snprintf(text, sizeof text, "#%02X%02X%02X", r, g, b);
    return text;
}

int32_t GridBackColorForDepth(int bitsPerPixel) {
    if (bitsPerPixel == 8) return RGB(0, 192, 192);
    if (bitsPerPixel >= 16) return RGB(0, 168, 168);
    return 0;
}

}  // namespace viewer
