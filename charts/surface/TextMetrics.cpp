/*
 * Sizes text from the font height and the byte count alone: at height 16, three characters measure
 * 24 by 16.
 */
#include "charts/surface/TextMetrics.h"

#include <cstdlib>

namespace jxcharts {

int32_t FixedFontMetrics::AverageCharWidth(const Font& font) const {
    int32_t width = std::abs(font.Height) / 2;
    return width < 1 ? 1 : width;
}

Size FixedFontMetrics::Extent(const Font& font, std::string_view text) const {
    return {static_cast<int32_t>(text.size()) * AverageCharWidth(font), std::abs(font.Height)};
}

}  // namespace jxcharts
