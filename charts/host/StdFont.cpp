#include "charts/host/StdFont.h"

#include "platform/vb/Error.h"
#include "platform/vb/Rounding.h"

namespace jxcharts {

Font ToLogicalFont(const StdFont& font, int32_t dpi) {
    Font logical;
    logical.FaceName = font.Name;
    logical.Height = static_cast<int32_t>(vb::RoundHalfEven(font.Size * dpi / 72.0));
    logical.Weight = font.Bold ? FW_BOLD : FW_NORMAL;
    logical.Italic = font.Italic;
    logical.Underline = font.Underline;
    logical.StrikeOut = font.Strikethrough;
    return logical;
}

vb::Variant FontVariant(const StdFont& font) {
    return vb::Variant(vb::ObjectPtr(std::make_shared<FontObject>(font)));
}

StdFont FontOf(const vb::Variant& value) {
    auto object = std::dynamic_pointer_cast<FontObject>(value.AsObject());
    if (!object) throw vb::Error(vb::err::TypeMismatch);
    return object->Value();
}

}  // namespace jxcharts
