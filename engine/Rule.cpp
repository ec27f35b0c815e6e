#include "engine/Rule.h"

#include <array>

namespace jxaccess {
namespace {

#define JX_RULE_ENTRY(kind, name, key)                                                               \
    Property<Rule>{#name, key, TemplateForm::Text, [](const Rule& r) { return kind::To(r.name()); }, \
                   [](Rule& r, const vb::Variant& v) { r.set##name(kind::From(v)); }},
const std::array kRuleProperties{JX_RULE_MEMBERS(JX_RULE_ENTRY)};
#undef JX_RULE_ENTRY

}  // namespace

std::span<const Property<Rule>> Rule::Properties() {
    return kRuleProperties;
}

vb::Variant Rule::Get(std::string_view name) const {
    return GetProperty(Properties(), *this, name);
}

void Rule::Let(std::string_view name, const vb::Variant& value) {
    LetProperty(Properties(), *this, name, value);
}

}  // namespace jxaccess
