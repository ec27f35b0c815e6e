#pragma once
// Control-chart rules: the repository's copy of the global rule list and each field's active rules.
// Plain containers; the rule test works on them.
#include <memory>
#include <string>

#include "platform/com/MemberTable.h"
#include "repository/ScriptMembers.h"
#include "repository/TypedCollection.h"

namespace jxrep {

// clang-format off
#define JX_RULE_PROPERTIES(X) \
    X(std::string, Key, "", ) \
    X(int16_t, Weight, 0, ) \
    X(std::string, Name, "", ) \
    X(std::string, Desc1, "", ) \
    X(std::string, Desc2, "", ) \
    X(std::string, Desc3, "", ) \
    X(double, Max, 0, ) \
    X(double, Min, 0, ) \
    X(int32_t, Color, 0, )
// Stored without leading and trailing spaces.
#define JX_RULE_TRIMMED_PROPERTIES(X) \
    X(std::string, Condition, "", ) \
    X(std::string, Zone, "", )
// clang-format on

class jxRule : public com::Dispatchable<jxRule> {
public:
    using Self = jxRule;
    static const com::MemberTable<jxRule>& Members();
    JX_PROPERTIES(JX_RULE_PROPERTIES)
    JX_PROPERTIES_WITH_OWN_SETTERS(JX_RULE_TRIMMED_PROPERTIES)

    static const com::PropertyTable<jxRule>& Properties();

private:
    JX_PROPERTY_FIELDS(JX_RULE_PROPERTIES)
    JX_PROPERTY_FIELDS(JX_RULE_TRIMMED_PROPERTIES)
};
using jxRulePtr = std::shared_ptr<jxRule>;

class jxRules : public com::Dispatchable<jxRules> {
public:
    static const com::MemberTable<jxRules>& Members();

    // A new rule under `Key` (without a key when it is empty); a key already held raises 457.
    jxRulePtr Add(const std::string& Key = {});
    jxRulePtr Item(const vb::Variant& vntIndexKey) const { return rules_.Item(vntIndexKey); }
    int32_t Count() const { return rules_.Count(); }
    void Remove(const vb::Variant& vntIndexKey) { rules_.Remove(vntIndexKey); }
    auto begin() const { return rules_.begin(); }
    auto end() const { return rules_.end(); }

    // Library-internal: the repository's Clear empties its rule list this way.
    void Clear() { rules_.Clear(); }

private:
    TypedCollection<jxRule> rules_;
};
using jxRulesPtr = std::shared_ptr<jxRules>;

}  // namespace jxrep
