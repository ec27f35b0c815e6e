#include "repository/jxRules.h"

#include "platform/vb/Strings.h"

namespace jxrep {

void jxRule::setCondition(std::string value) {
    mCondition = vb::Trim(value);
}
void jxRule::setZone(std::string value) {
    mZone = vb::Trim(value);
}

const ScriptProperties<jxRule>& jxRule::Properties() {
    using Self = jxRule;
    static const ScriptProperties<Self> table{JX_RULE_PROPERTIES(JX_SCRIPT_PROPERTY)
                                                  JX_RULE_TRIMMED_PROPERTIES(JX_SCRIPT_PROPERTY)};
    return table;
}

jxRulePtr jxRules::Add(const std::string& Key) {
    auto rule = std::make_shared<jxRule>();
    rule->setKey(Key);
    rules_.Add(rule, Key);
    return rule;
}

}  // namespace jxrep
