#include "engine/Field.h"

#include <array>

namespace jxaccess {
namespace {

#define JX_FIELD_ENTRY(kind, name, key, form, init)                                                    \
    Property<Field>{#name, key, TemplateForm::form, [](const Field& f) { return kind::To(f.name()); }, \
                    [](Field& f, const vb::Variant& v) { f.set##name(kind::From(v)); }},
const std::array kFieldProperties{JX_FIELD_MEMBERS(JX_FIELD_ENTRY)};
#undef JX_FIELD_ENTRY

}  // namespace

std::span<const Property<Field>> Field::Properties() {
    return kFieldProperties;
}

vb::Variant Field::Get(std::string_view name) const {
    return GetProperty(Properties(), *this, name);
}

void Field::Let(std::string_view name, const vb::Variant& value) {
    LetProperty(Properties(), *this, name, value);
}

bool Field::IsNumeric() const {
    return IsNumericType(FieldType_);
}

bool IsNumericType(std::string_view typeLetter) {
    return typeLetter == "N" || typeLetter == "A" || typeLetter == "R" || typeLetter == "C";
}

bool IsTextType(std::string_view typeLetter) {
    return typeLetter == "T" || typeLetter == "P" || typeLetter == "L";
}

}  // namespace jxaccess
