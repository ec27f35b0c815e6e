/*
 * Builds the property table of the limits once, at the first call, and shares it among all
 * objects.
 */
#include "repository/jxChartLimits.h"

namespace jxrep {

const com::PropertyTable<jxChartLimits>& jxChartLimits::Properties() {
    using Self = jxChartLimits;
    static const com::PropertyTable<Self> table{JX_CHART_LIMITS_PROPERTIES(JX_PROPERTY_ENTRY)};
    return table;
}

}  // namespace jxrep
