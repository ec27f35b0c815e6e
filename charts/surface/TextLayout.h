#pragma once
// Where the lines of a formatted text go in their rectangle: prefix underlining, end ellipsis,
// margins and alignment, measured in one font.
#include <string>
#include <string_view>
#include <vector>

#include "charts/surface/DrawObjects.h"
#include "charts/surface/TextMetrics.h"

namespace jxcharts {

struct LaidOutLine {
    Point at;
    std::string text;
    int underline = -1;
};

struct TextLayout {
    std::vector<LaidOutLine> lines;
    int32_t width = 0;  // widest line plus the margins
    int32_t height = 0;
};

// "&x" underlines x and "&&" shows one "&". Answers the shown text; underline is the index of the
// last marked character, or -1.
std::string StripPrefix(std::string_view text, int& underline);

TextLayout LayOutText(const TextMetrics& metrics, const Font& font, std::string_view text, const Rect& rect,
                      uint32_t format, TextMargins margins);

}  // namespace jxcharts
