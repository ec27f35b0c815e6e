#pragma once
// A control's font as its properties hold it: a face and a size in points. Drawing turns it into
// a logical font at the device's resolution.
#include <string>

#include "charts/surface/DrawObjects.h"
#include "platform/com/MemberTable.h"
#include "platform/com/VariantConversion.h"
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

// A font held in a Variant, as a property bag keeps it and scripts see it (Name, Size, Bold, ...:
// a script changes this copy and assigns it back to a control's Font).
class FontObject : public com::Dispatchable<FontObject> {
public:
    explicit FontObject(StdFont font) : font_(std::move(font)) {}
    const StdFont& Value() const { return font_; }
    StdFont& Value() { return font_; }
    static const com::MemberTable<FontObject>& Members();

private:
    StdFont font_;
};

vb::Variant FontVariant(const StdFont& font);
// The font a Variant holds; a value that holds none raises 13.
StdFont FontOf(const vb::Variant& value);

}  // namespace jxcharts

// Fonts reach scripts and property bags as FontObject Variants.
template <>
struct com::VariantConversion<jxcharts::StdFont> {
    static jxcharts::StdFont From(const vb::Variant& value) { return jxcharts::FontOf(value); }
    static vb::Variant To(const jxcharts::StdFont& font) { return jxcharts::FontVariant(font); }
};
