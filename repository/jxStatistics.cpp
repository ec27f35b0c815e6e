/*
 * Builds the full set of statistics for one selection at construction and finds them by code. The
 * constructor follows StatisticsCreationOrder, which fixes the order of enumeration; Item forms
 * the same key as the constructor did, so a lookup does not depend on that order.
 */
#include "repository/jxStatistics.h"

namespace jxrep {
namespace {

// The statistics are keyed by the code followed by "S" (the average is "11S").
std::string StatisticKey(int32_t code) {
    return std::to_string(code) + "S";
}

}  // namespace

const com::PropertyTable<jxStatistic>& jxStatistic::Properties() {
    using Self = jxStatistic;
    static const com::PropertyTable<Self> table{JX_STATISTIC_PROPERTIES(JX_PROPERTY_ENTRY)
                                                    JX_STATISTIC_READONLY_PROPERTIES(JX_PROPERTY_ENTRY)};
    return table;
}

jxStatistics::jxStatistics() {
    for (jxDataStatTypeConstants code : StatisticsCreationOrder()) {
        auto statistic = std::make_shared<jxStatistic>();
        statistic->setStatType(code);
        statistics_.Add(statistic, StatisticKey(code));
    }
}

jxStatisticPtr jxStatistics::Item(int32_t vntIndexKey) const {
    return statistics_.Item(vb::Variant(StatisticKey(vntIndexKey)));
}

}  // namespace jxrep
