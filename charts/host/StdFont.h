#pragma once
// A control's font as its properties hold it: a face and a size in points. Drawing turns it into
// a logical font at the device's resolution.
#include <string>

#include "charts/surface/DrawObjects.h"
#include "platform/vb/Variant.h"

namespace jxcharts {

struct StdFont {
    std::string Name = "Arial";
    double Size = 8.25;
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    bool Strikethrough = false;
    bool operator==(const StdFont&) const = default;
};

// The logical font at dpi pixels per inch (the height rounded half to even).
Font ToLogicalFont(const StdFont& font, int32_t dpi);

// A font held in a Variant, as a property bag keeps it.
class FontObject : public vb::Object {
public:
    explicit FontObject(StdFont font) : font_(std::move(font)) {}
    std::string TypeName() const override { return "StdFont"; }
    const StdFont& Value() const { return font_; }

private:
    StdFont font_;
};

vb::Variant FontVariant(const StdFont& font);
// The font a Variant holds; a value that holds none raises 13.
StdFont FontOf(const vb::Variant& value);

}  // namespace jxcharts
