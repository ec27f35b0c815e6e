#pragma once
// Text sizes in a surface's current font or in a control window's own font, and text shortened
// to a width with "..." in the middle.
#include <cstdint>
#include <string>
#include <string_view>

#include "charts/surface/DrawSurface.h"

namespace jxcharts {

// A control window as far as measuring goes: its own font and the metrics of its screen.
struct WindowFont {
    const TextMetrics& metrics;
    Font font;
};

int32_t GetTextWidth(const DrawSurface& dc, std::string_view Text);
int32_t GetTextHeight(const DrawSurface& dc, std::string_view Text);
int32_t GetControlTextWidth(const WindowFont& window, std::string_view Text);
int32_t GetControlTextHeight(const WindowFont& window, std::string_view Text);
float GetLineHeight(float Height);

// Text when it fits MaxWidth, else its head and tail, each trimmed, around "...".
std::string CompactText(const WindowFont& window, int32_t MaxWidth, std::string_view Text);

}  // namespace jxcharts
