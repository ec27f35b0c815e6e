#pragma once
// The colour zones between a field's limits, in the order a chart paints them: each later zone
// paints over the earlier ones, so that from the target outwards the warning (UWL/LWL), control
// (UCL/LCL) and outer (USL/LSL) colours show.
#include <array>
#include <cstdint>

#include "charts/chart_module/LimitChoice.h"
#include "repository/jxChartColors.h"

namespace jxcharts {

struct LimitZone {
    LimitName limit;
    bool upper;  // from the chart's top down to the limit, else from the limit down to the bottom
    int32_t (jxrep::jxChartColors::*colour)() const;
};

inline constexpr std::array<LimitZone, 8> kLimitZones = {{
    {LimitName::TGT, true, &jxrep::jxChartColors::TargetColor},
    {LimitName::UWL, true, &jxrep::jxChartColors::UpperWarningColor},
    {LimitName::UCL, true, &jxrep::jxChartColors::UpperControlColor},
    {LimitName::USL, true, &jxrep::jxChartColors::UpperSpecColor},
    {LimitName::TGT, false, &jxrep::jxChartColors::TargetColor},
    {LimitName::LWL, false, &jxrep::jxChartColors::LowerWarningColor},
    {LimitName::LCL, false, &jxrep::jxChartColors::LowerControlColor},
    {LimitName::LSL, false, &jxrep::jxChartColors::LowerSpecColor},
}};

}  // namespace jxcharts
