#pragma once
// The statistics of one selection of a field: one object per statistic code, found by code and
// enumerated in creation order. The statistics calculation overwrites them in place.
#include <memory>
#include <string>

#include "platform/com/MemberTable.h"
#include "repository/ScriptMembers.h"
#include "repository/StatDefinitions.h"
#include "repository/TypedCollection.h"

namespace jxrep {

// clang-format off
#define JX_STATISTIC_PROPERTIES(X) \
    X(std::string, Key, "", ) \
    X(vb::Variant, Value, vb::Variant(NullValue), ) \
    X(vb::Variant, FormattedValue, vb::Variant(), ) \
    X(jxDataStatTypeConstants, StatType, DST_NUMPOINTS, ) \
    X(bool, Highlighted, false, )
#define JX_STATISTIC_READONLY_PROPERTIES(X) \
    X(std::string, HighlightReason, "", .ReadOnly())
// clang-format on

class jxStatistic : public com::Dispatchable<jxStatistic> {
public:
    using Self = jxStatistic;
    static const com::MemberTable<jxStatistic>& Members();
    JX_PROPERTIES(JX_STATISTIC_PROPERTIES)
    JX_READ_ONLY_PROPERTIES(JX_STATISTIC_READONLY_PROPERTIES)

    // Library-internal: the statistics calculation says why it flagged the value.
    void SetHighlightReason(std::string reason) { HighlightReason_ = std::move(reason); }

    static const com::PropertyTable<jxStatistic>& Properties();

private:
    JX_PROPERTY_FIELDS(JX_STATISTIC_PROPERTIES)
    JX_PROPERTY_FIELDS(JX_STATISTIC_READONLY_PROPERTIES)
};
using jxStatisticPtr = std::shared_ptr<jxStatistic>;

class jxStatistics : public com::Dispatchable<jxStatistics> {
public:
    // Creates the 109 statistics, each at the no-value mark, and marks them invalid.
    jxStatistics();
    static const com::MemberTable<jxStatistics>& Members();

    // The statistic of that code; a number that is no statistic code raises 5.
    jxStatisticPtr Item(int32_t vntIndexKey) const;
    int32_t Count() const { return statistics_.Count(); }
    auto begin() const { return statistics_.begin(); }
    auto end() const { return statistics_.end(); }

    bool StatsInvalid() const { return statsInvalid_; }
    void setStatsInvalid(bool value) { statsInvalid_ = value; }

private:
    TypedCollection<jxStatistic> statistics_;
    bool statsInvalid_ = true;
};
using jxStatisticsPtr = std::shared_ptr<jxStatistics>;

}  // namespace jxrep
