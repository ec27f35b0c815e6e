#include "repository/jxChartLimits.h"

namespace jxrep {

const ScriptProperties<jxChartLimits>& jxChartLimits::Properties() {
    using Self = jxChartLimits;
    static const ScriptProperties<Self> table{JX_CHART_LIMITS_PROPERTIES(JX_SCRIPT_PROPERTY)};
    return table;
}

}  // namespace jxrep
