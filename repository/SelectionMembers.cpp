// The selections, statistics and record ranges as scripts see them, in interface order.
#include "repository/ScriptMembers.h"
#include "repository/jxSelections.h"
#include "repository/jxStatistics.h"
#include "repository/jxTibSelections.h"

namespace jxrep {

const com::MemberTable<jxSelection>& jxSelection::Members() {
    using Self = jxSelection;
    // Key, MethodStart and MethodEnd are placed by name to keep their positions among the object
    // properties. A plain property added to the class must be named here too, or the first call
    // throws.
    static const com::MemberTable<Self> table =
        ScriptMembers<Self>("jxSelection")
            .Plain("Key")
            .Property("Statistics", &Self::Statistics, &Self::setStatistics)
            .Property("RuleViolation", &Self::RuleViolation, &Self::setRuleViolation)
            .Property("CalculatedLimits", &Self::CalculatedLimits, &Self::setCalculatedLimits)
            .Property("ControlChartLimits", &Self::ControlChartLimits, &Self::setControlChartLimits)
            .Property("RangeLimits", &Self::RangeLimits, &Self::setRangeLimits)
            .Plain("MethodStart", "MethodEnd")
            .Table();
    return table;
}

const com::MemberTable<jxSelections>& jxSelections::Members() {
    using Self = jxSelections;
    // Item is the default member, and For Each works on a vector of the items gathered when
    // enumeration is asked for, not on the live collection.
    static const com::MemberTable<Self> table = ScriptMembers<Self>("jxSelections").ItemAndCount().Table();
    return table;
}

const com::MemberTable<jxStatistic>& jxStatistic::Members() {
    // AllPlain follows the class's property table, so a property added there reaches scripts
    // without a change here, and reordering that table reorders these members.
    static const com::MemberTable<jxStatistic> table =
        ScriptMembers<jxStatistic>("jxStatistic").AllPlain().Table();
    return table;
}

const com::MemberTable<jxStatistics>& jxStatistics::Members() {
    using Self = jxStatistics;
    // StatsInvalid is bound through its own accessors, after the collection members.
    static const com::MemberTable<Self> table =
        ScriptMembers<Self>("jxStatistics")
            .ItemAndCount()
            .Property("StatsInvalid", &Self::StatsInvalid, &Self::setStatsInvalid)
            .Table();
    return table;
}

const com::MemberTable<jxTibSelection>& jxTibSelection::Members() {
    // Nothing is placed by name, so the check in Table() finds no gap.
    static const com::MemberTable<jxTibSelection> table =
        ScriptMembers<jxTibSelection>("jxTibSelection").AllPlain().Table();
    return table;
}

const com::MemberTable<jxTibSelections>& jxTibSelections::Members() {
    using Self = jxTibSelections;
    static const com::MemberTable<Self> table = ScriptMembers<Self>("jxTibSelections").ItemAndCount().Table();
    return table;
}

}  // namespace jxrep
