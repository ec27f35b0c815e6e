/*
 * Reads and writes a rule's members by name: Get and Let look the name up in one property table,
 * which is built on the first call and shared by every rule.
 */
#include "engine/Rule.h"

namespace jxaccess {
const PropertyTable<Rule>& Rule::Properties() {
#define JX_RULE_ENTRY(Kind, Name, Default, Options, key) \
    InTemplate(Rule::Name##Property<TemplateForm>(), key, TemplateForm::Text),
    static const PropertyTable<Rule> table{JX_RULE_MEMBERS(JX_RULE_ENTRY)};
#undef JX_RULE_ENTRY
    return table;
}

vb::Variant Rule::Get(std::string_view name) const {
    return RaisingAsEngine([&] { return Properties().Get(*this, name); });
}

void Rule::Let(std::string_view name, const vb::Variant& value) {
    RaisingAsEngine([&] { Properties().Let(*this, name, value); });
}

}  // namespace jxaccess
