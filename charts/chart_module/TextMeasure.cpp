/*
 * Measures text through a surface or a window's font and shortens text that is too wide.
 */
#include "charts/chart_module/TextMeasure.h"

#include "platform/vb/Strings.h"

namespace jxcharts {

namespace {
constexpr std::string_view kEllipsis = "...";
}

int32_t GetTextWidth(const DrawSurface& dc, std::string_view Text) {
    return dc.TextExtent(Text).cx;
}
int32_t GetTextHeight(const DrawSurface& dc, std::string_view Text) {
    return dc.TextExtent(Text).cy;
}

int32_t GetControlTextWidth(const WindowFont& window, std::string_view Text) {
    return window.metrics.Extent(window.font, Text).cx;
}

int32_t GetControlTextHeight(const WindowFont& window, std::string_view Text) {
    return window.metrics.Extent(window.font, Text).cy;
}

float GetLineHeight(float Height) {
    // Adds a quarter of the height as spacing, so 16 gives 20.
    return Height / 4 + Height;
}

std::string CompactText(const WindowFont& window, int32_t MaxWidth, std::string_view Text) {
    // Empty text must return here even when MaxWidth is negative, as the tail's start would wrap
    // below zero.
    if (GetControlTextWidth(window, Text) <= MaxWidth || Text.empty()) return std::string(Text);
    const float half = static_cast<float>(MaxWidth - GetControlTextWidth(window, kEllipsis)) / 2;
    size_t headLength = 0;
    // Takes at least one character, even when half is negative, and stops once the width reaches
    // half. With characters 5 wide and MaxWidth 55, half is 20, so "ABCDEFGHIJKL" becomes
    // "ABCD...IJKL".
    do ++headLength;
    while (headLength < Text.size() && GetControlTextWidth(window, Text.substr(0, headLength)) < half);
    size_t tailLength = 0;
    do ++tailLength;
    while (tailLength < Text.size() &&
           GetControlTextWidth(window, Text.substr(Text.size() - tailLength)) < half);
    return vb::Trim(std::string(Text.substr(0, headLength))) + std::string(kEllipsis) +
           vb::Trim(std::string(Text.substr(Text.size() - tailLength)));
}

}  // namespace jxcharts
