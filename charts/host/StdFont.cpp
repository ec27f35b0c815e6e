/*
 * Converts a control's font into the forms its surroundings need: a logical font for drawing, and
 * an object in a variant for scripts and the property bag. FontVariant and FontOf are the two
 * directions of the second conversion.
 */
#include "charts/host/StdFont.h"

#include "platform/com/Properties.h"
#include "platform/vb/Error.h"
#include "platform/vb/Rounding.h"

namespace jxcharts {

Font ToLogicalFont(const StdFont& font, int32_t dpi) {
    Font logical;
    logical.FaceName = font.Name;
    // Points become pixels at 72 points to the inch: size 9 at 96 dpi gives 12. Halves go to the
    // even number, so 7.875 gives 10.5 and then 10.
    logical.Height = static_cast<int32_t>(vb::RoundHalfEven(font.Size * dpi / 72.0));
    logical.Weight = font.Bold ? FW_BOLD : FW_NORMAL;
    logical.Italic = font.Italic;
    logical.Underline = font.Underline;
    logical.StrikeOut = font.Strikethrough;
    return logical;
}

namespace {
// Makes a property from a pointer to a font field, so one template serves text, number and flag
// fields.
template <class T>
com::Property<FontObject> FontField(std::string name, T StdFont::*field) {
    return com::Accessed<T, FontObject>(
        std::move(name), [field](const FontObject& font) { return font.Value().*field; },
        [field](FontObject& font, T value) { font.Value().*field = std::move(value); });
}
}  // namespace

const com::MemberTable<FontObject>& FontObject::Members() {
    static const com::PropertyTable<FontObject> properties{
        FontField("Name", &StdFont::Name),           FontField("Size", &StdFont::Size),
        FontField("Bold", &StdFont::Bold),           FontField("Italic", &StdFont::Italic),
        FontField("Underline", &StdFont::Underline), FontField("Strikethrough", &StdFont::Strikethrough),
    };
    // Must follow the property list, which it reads while being built.
    static const auto table = [] {
        com::MemberTable<FontObject> t("StdFont");
        for (const auto& p : properties) com::AddScriptMember(t, p);
        return t;
    }();
    return table;
}

vb::Variant FontVariant(const StdFont& font) {
    return vb::Variant(vb::ObjectPtr(std::make_shared<FontObject>(font)));
}

StdFont FontOf(const vb::Variant& value) {
    auto object = std::dynamic_pointer_cast<FontObject>(value.AsObject());
    // The cast yields null for an empty pointer or an object of another class, and both raise a
    // type mismatch.
    if (!object) throw vb::Error(vb::err::TypeMismatch);
    return object->Value();
}

}  // namespace jxcharts
