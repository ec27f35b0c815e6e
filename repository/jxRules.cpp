/*
 * Creates rules and files them in their list, and trims two of the rule's texts as they are
 * written. Readers of Condition and Zone therefore get " A " back as "A".
 */
#include "repository/jxRules.h"

#include "platform/vb/Strings.h"

namespace jxrep {

void jxRule::setCondition(std::string value) {
    Condition_ = vb::Trim(value);
}
void jxRule::setZone(std::string value) {
    Zone_ = vb::Trim(value);
}

const com::PropertyTable<jxRule>& jxRule::Properties() {
    using Self = jxRule;
    static const com::PropertyTable<Self> table{JX_RULE_PROPERTIES(JX_PROPERTY_ENTRY)
                                                    JX_RULE_TRIMMED_PROPERTIES(JX_PROPERTY_ENTRY)};
    return table;
}

jxRulePtr jxRules::Add(const std::string& Key) {
    auto rule = std::make_shared<jxRule>();
    rule->setKey(Key);
    // The key is kept both on the rule and in the list's lookup. If the list refuses it as a
    // duplicate, the new rule is simply released.
    rules_.Add(rule, Key);
    return rule;
}

}  // namespace jxrep
