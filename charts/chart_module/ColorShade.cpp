/*
 * Takes a colour apart into its three low bytes, lightens each and packs them again with red
 * lowest.
 */
#include "charts/chart_module/ColorShade.h"

namespace jxcharts {

void SplitColor(Color Colour, int16_t& Red, int16_t& Green, int16_t& Blue) {
    const uint32_t value = static_cast<uint32_t>(Colour);
    Red = static_cast<int16_t>(value & 0xFF);
    Green = static_cast<int16_t>((value >> 8) & 0xFF);
    Blue = static_cast<int16_t>((value >> 16) & 0xFF);
}

Color GetFadedColor(Color Colour) {
    int16_t red, green, blue;
    SplitColor(Colour, red, green, blue);
    // A part of 100 becomes 225 and 130 or more becomes 255; the cap keeps a part from carrying
    // into the next byte.
    auto fade = [](int16_t part) { return part + 125 > 255 ? 255 : part + 125; };
    return fade(red) + 256 * fade(green) + 65536 * fade(blue);
}

}  // namespace jxcharts
