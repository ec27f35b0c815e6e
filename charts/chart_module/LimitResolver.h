#pragma once
// Which value a limit band of a chart stands at: the field's fixed value or the
// selection's calculated one.
#include "charts/chart_module/LimitChoice.h"
#include "repository/Enums.h"
#include "repository/jxChartLimits.h"

namespace jxcharts {

struct LimitResolver {
    const jxrep::jxChartLimits& fieldSet;
    const jxrep::jxChartLimits& calcSet;
    bool showCalculatedLimits = false;
    jxrep::jxTargetMethodConstants targetMethod = jxrep::jxTargetBasedOnFixed;

    // current stays when the field leaves the limit blank (and calculated limits are not forced).
    double Resolve(LimitName name, double current) const;
    double Target(double current) const;
};

}  // namespace jxcharts
