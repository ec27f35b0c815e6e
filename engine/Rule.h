#pragma once
// One global run rule: among the last Max values of a variable, at least Min compare with the zone.
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "engine/MemberKinds.h"
#include "platform/com/MemberTable.h"
#include "platform/vb/Variant.h"

namespace jxaccess {

// The members in slot order: kind, name, key in the rules file.
#define JX_RULE_MEMBERS(X)      \
    X(TextKind, Key, "")        \
    X(TextKind, Name, "CODE")   \
    X(IntegerKind, Min, "MIN")  \
    X(IntegerKind, Max, "MAX")  \
    X(TextKind, Cond, "COND")   \
    X(TextKind, Zone, "ZONE")   \
    X(TextKind, Desc1, "DESC1") \
    X(TextKind, Desc2, "DESC2") \
    X(TextKind, Desc3, "DESC3")

class Rule : public com::Dispatchable<Rule> {
public:
    // Members by script name, for scripts and CreateObject callers.
    static const com::MemberTable<Rule>& Members();

#define JX_RULE_ACCESSORS(kind, name, key) \
    const kind::type& name() const {       \
        return name##_;                    \
    }                                      \
    void set##name(kind::type value) {     \
        name##_ = std::move(value);        \
    }
    JX_RULE_MEMBERS(JX_RULE_ACCESSORS)
#undef JX_RULE_ACCESSORS

    static std::span<const Property<Rule>> Properties();
    vb::Variant Get(std::string_view name) const;
    void Let(std::string_view name, const vb::Variant& value);

private:
#define JX_RULE_STORAGE(kind, name, key) kind::type name##_{};
    JX_RULE_MEMBERS(JX_RULE_STORAGE)
#undef JX_RULE_STORAGE
};

using RulePtr = std::shared_ptr<Rule>;

}  // namespace jxaccess
