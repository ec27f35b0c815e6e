// The statistic definitions, limit captions, rules and colours as scripts see them, in interface order.
#include <optional>
#include <string>

#include "repository/ScriptMembers.h"
#include "repository/jxChartColors.h"
#include "repository/jxLimitProps.h"
#include "repository/jxRules.h"
#include "repository/jxStatProps.h"

namespace jxrep {

// The table is a function static: built on the first call, then shared by all objects of the
// class, so the returned reference stays valid between calls. The other tables here are made the
// same way.
const com::MemberTable<jxStatProp>& jxStatProp::Members() {
    static const com::MemberTable<jxStatProp> table =
        ScriptMembers<jxStatProp>("jxStatProp").AllPlain().Table();
    return table;
}

// The order of the chained calls is the order of the interface, so WriteSysFile and MoveItem must
// stay ahead of the item and count members.
const com::MemberTable<jxStatProps>& jxStatProps::Members() {
    using Self = jxStatProps;
    static const com::MemberTable<Self> table = ScriptMembers<Self>("jxStatProps")
                                                    .Method("WriteSysFile", &Self::WriteSysFile)
                                                    .Method("MoveItem", &Self::MoveItem)
                                                    .ItemAndCount()
                                                    .Table();
    return table;
}

const com::MemberTable<jxLimitProp>& jxLimitProp::Members() {
    static const com::MemberTable<jxLimitProp> table =
        ScriptMembers<jxLimitProp>("jxLimitProp").AllPlain().Table();
    return table;
}

// Scripts can look up and count the captions here, but this table offers them no Add or Remove.
const com::MemberTable<jxLimitProps>& jxLimitProps::Members() {
    using Self = jxLimitProps;
    static const com::MemberTable<Self> table = ScriptMembers<Self>("jxLimitProps").ItemAndCount().Table();
    return table;
}

// Names its properties one by one, which fixes their order. A property added to the class has to
// be entered in this list too, at its place in the interface.
const com::MemberTable<jxRule>& jxRule::Members() {
    static const com::MemberTable<jxRule> table = ScriptMembers<jxRule>("jxRule")
                                                      .Plain("Key", "Weight", "Name", "Condition", "Zone",
                                                             "Desc1", "Desc2", "Desc3", "Max", "Min", "Color")
                                                      .Table();
    return table;
}

// Key may be left out by a script; the lambda then passes an empty string, since Add is called
// with a key in either case. Remove follows the item and count members, as the interface has it.
const com::MemberTable<jxRules>& jxRules::Members() {
    using Self = jxRules;
    static const com::MemberTable<Self> table =
        ScriptMembers<Self>("jxRules")
            .Method("Add",
                    [](Self& self, std::optional<std::string> Key) { return self.Add(Key.value_or("")); })
            .ItemAndCount()
            .Method("Remove", &Self::Remove)
            .Table();
    return table;
}

const com::MemberTable<jxChartColors>& jxChartColors::Members() {
    static const com::MemberTable<jxChartColors> table =
        ScriptMembers<jxChartColors>("jxChartColors").AllPlain().Table();
    return table;
}

}  // namespace jxrep
