/*
 * Supplies the parts of a selection on demand and fills the list with its fixed number of
 * selections. Statistics, limits and running column come into being at the first read, so a reader
 * needs no set-up call but may get untouched defaults.
 */
#include "repository/jxSelections.h"

#include "repository/CreatedOnRead.h"
#include "repository/RunningColumn.h"

namespace jxrep {
RunningColumn& jxSelection::Running() {
    // Later calls return the same object, so what one caller gathers in it is there for the next.
    if (!running_) running_ = std::make_shared<RunningColumn>();
    return *running_;
}

const jxStatisticsPtr& jxSelection::Statistics() {
    return CreatedOnRead(statistics_);
}
const jxChartLimitsPtr& jxSelection::CalculatedLimits() {
    return CreatedOnRead(calculatedLimits_);
}
const jxChartLimitsPtr& jxSelection::ControlChartLimits() {
    return CreatedOnRead(controlChartLimits_);
}
const jxChartLimitsPtr& jxSelection::RangeLimits() {
    return CreatedOnRead(rangeLimits_);
}

const com::PropertyTable<jxSelection>& jxSelection::Properties() {
    using Self = jxSelection;
    static const com::PropertyTable<Self> table{JX_SELECTION_PROPERTIES(JX_PROPERTY_ENTRY)};
    return table;
}

jxSelections::jxSelections() {
    // All positions from 1 to SelectionCount exist from the start, so looking up a selection in
    // that range needs no earlier Add.
    for (int32_t i = 0; i < SelectionCount; ++i) selections_.Add(std::make_shared<jxSelection>());
}

}  // namespace jxrep
