#pragma once
// Text measurement in a font. Every surface measures through one of these; tests use fixed
// metrics so that layout numbers come out exactly.
#include <string_view>

#include "charts/surface/DrawObjects.h"

namespace jxcharts {

class TextMetrics {
public:
    virtual ~TextMetrics() = default;
    // The extent of the whole text on one line (rotation does not change it).
    virtual Size Extent(const Font& font, std::string_view text) const = 0;
    virtual int32_t AverageCharWidth(const Font& font) const = 0;
};

// Every character is half the font height wide (at least one pixel) and a line is the font
// height tall.
class FixedFontMetrics : public TextMetrics {
public:
    Size Extent(const Font& font, std::string_view text) const override;
    int32_t AverageCharWidth(const Font& font) const override;
};

}  // namespace jxcharts
