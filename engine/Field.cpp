#include "engine/Field.h"

namespace jxaccess {
const PropertyTable<Field>& Field::Properties() {
#define JX_FIELD_ENTRY(Kind, Name, Default, Options, key, form) \
    InTemplate(Field::Name##Property<TemplateForm>(), key, TemplateForm::form),
    static const PropertyTable<Field> table{JX_FIELD_MEMBERS(JX_FIELD_ENTRY)};
#undef JX_FIELD_ENTRY
    return table;
}

vb::Variant Field::Get(std::string_view name) const {
    return RaisingAsEngine([&] { return Properties().Get(*this, name); });
}

void Field::Let(std::string_view name, const vb::Variant& value) {
    RaisingAsEngine([&] { Properties().Let(*this, name, value); });
}

bool Field::IsNumeric() const {
    return IsNumericType(FieldType_);
}

}  // namespace jxaccess
