#pragma once
// The seven limits of a set by name, and which set a limit's value comes from: a fixed limit
// from the field's own set, any other from the selection's calculated set.
#include <array>

#include "repository/jxChartLimits.h"

namespace jxcharts {

enum class LimitName { USL, UCL, UWL, TGT, LWL, LCL, LSL };

double LimitValue(const jxrep::jxChartLimits& limits, LimitName name);
jxrep::JxLimitType LimitTypeOf(const jxrep::jxChartLimits& limits, LimitName name);
// The value of a limit as a chart shows it: own's when own marks it fixed, else calc's.
double ChosenLimit(const jxrep::jxChartLimits& own, const jxrep::jxChartLimits& calc, LimitName name);

inline constexpr std::array<LimitName, 7> kAllLimits = {LimitName::USL, LimitName::UCL, LimitName::UWL,
                                                        LimitName::TGT, LimitName::LWL, LimitName::LCL,
                                                        LimitName::LSL};

}  // namespace jxcharts
