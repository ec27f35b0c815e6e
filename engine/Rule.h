#pragma once
// One global run rule: among the last Max values of a variable, at least Min compare with the zone.
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "engine/DefinitionsStamp.h"
#include "engine/ScriptMembers.h"
#include "platform/com/MemberTable.h"
#include "platform/vb/Variant.h"

namespace jxaccess {

// The members in slot order: type, name, default, options, key in the rules file.
#define JX_RULE_MEMBERS(X)               \
    X(std::string, Key, "", , "")        \
    X(std::string, Name, "", , "CODE")   \
    X(int16_t, Min, 0, , "MIN")          \
    X(int16_t, Max, 0, , "MAX")          \
    X(std::string, Cond, "", , "COND")   \
    X(std::string, Zone, "", , "ZONE")   \
    X(std::string, Desc1, "", , "DESC1") \
    X(std::string, Desc2, "", , "DESC2") \
    X(std::string, Desc3, "", , "DESC3")

class Rule : public com::Dispatchable<Rule> {
public:
    // Members by script name, for scripts and CreateObject callers.
    static const com::MemberTable<Rule>& Members();

    using Self = Rule;
    JX_DEFINITION_PROPERTIES(JX_RULE_MEMBERS)

    static const PropertyTable<Rule>& Properties();
    vb::Variant Get(std::string_view name) const;
    void Let(std::string_view name, const vb::Variant& value);

private:
    // The setters' hook: whatever they set may change what the formulas read.
    void DefinitionChanged() { DefinitionsChanged(); }

    JX_PROPERTY_FIELDS(JX_RULE_MEMBERS)
    DefinitionsMark mark_;
};

using RulePtr = std::shared_ptr<Rule>;

}  // namespace jxaccess
