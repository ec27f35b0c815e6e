#pragma once
// The four selections of a field: selection k holds what the statistics calculation computed over
// record range k. Plain containers; their members are created on first read.
#include <memory>
#include <string>

#include "platform/com/MemberTable.h"
#include "repository/ScriptMembers.h"
#include "repository/TypedCollection.h"
#include "repository/jxChartLimits.h"
#include "repository/jxRules.h"
#include "repository/jxStatistics.h"

namespace jxrep {

struct RunningColumn;

// clang-format off
#define JX_SELECTION_PROPERTIES(X) \
    X(std::string, Key, "", ) \
    X(int32_t, MethodStart, 0, ) \
    X(int32_t, MethodEnd, 0, )
// clang-format on

class jxSelection : public com::Dispatchable<jxSelection> {
public:
    using Self = jxSelection;
    static const com::MemberTable<jxSelection>& Members();
    JX_PROPERTIES(JX_SELECTION_PROPERTIES)

    // Each is created empty at the first read that finds none; setting none makes the next read
    // create a fresh one.
    const jxStatisticsPtr& Statistics();
    void setStatistics(jxStatisticsPtr value) { statistics_ = std::move(value); }
    const jxChartLimitsPtr& CalculatedLimits();
    void setCalculatedLimits(jxChartLimitsPtr value) { calculatedLimits_ = std::move(value); }
    const jxChartLimitsPtr& ControlChartLimits();
    void setControlChartLimits(jxChartLimitsPtr value) { controlChartLimits_ = std::move(value); }
    const jxChartLimitsPtr& RangeLimits();
    void setRangeLimits(jxChartLimitsPtr value) { rangeLimits_ = std::move(value); }

    // The violated rule as the rule test found it (shared, not copied); never created by a read.
    const jxRulePtr& RuleViolation() const { return ruleViolation_; }
    void setRuleViolation(jxRulePtr value) { ruleViolation_ = std::move(value); }

    static const com::PropertyTable<jxSelection>& Properties();

    // Library-internal: what the statistics calculation keeps to go on from, made at first use.
    RunningColumn& Running();

private:
    std::shared_ptr<RunningColumn> running_;
    jxStatisticsPtr statistics_;
    jxChartLimitsPtr calculatedLimits_;
    jxChartLimitsPtr controlChartLimits_;
    jxChartLimitsPtr rangeLimits_;
    jxRulePtr ruleViolation_;
    JX_PROPERTY_FIELDS(JX_SELECTION_PROPERTIES)
};
using jxSelectionPtr = std::shared_ptr<jxSelection>;

class jxSelections : public com::Dispatchable<jxSelections> {
public:
    static constexpr int32_t SelectionCount = 4;

    jxSelections();
    static const com::MemberTable<jxSelections>& Members();

    jxSelectionPtr Item(const vb::Variant& vntIndexKey) const { return selections_.Item(vntIndexKey); }
    int32_t Count() const { return selections_.Count(); }
    jxSelection& ItemRef(const vb::Variant& vntIndexKey) const { return selections_.ItemRef(vntIndexKey); }
    auto begin() const { return selections_.begin(); }
    auto end() const { return selections_.end(); }

private:
    TypedCollection<jxSelection> selections_;
};
using jxSelectionsPtr = std::shared_ptr<jxSelections>;

}  // namespace jxrep
