#pragma once
// A colour set whose every colour the chart tests look for is its own, so that a drawing call's
// colour tells which part of the chart drew it.
#include "repository/JxRepository.h"

namespace jxcharts::qt::testing {

inline constexpr Color kLine = 0x000011, kPoint = 0x000022, kAverage = 0x000033, kTargetLine = 0x000044,
                       kTarget = 0x000055, kUpperWarning = 0x000066, kUpperControl = 0x000077,
                       kUpperSpec = 0x000088, kLowerWarning = 0x000099, kLowerControl = 0x0000AA,
                       kLowerSpec = 0x0000BB, kHighlight = 0x0000CC;

// The chart line, points, average, target, limit bands and statistics highlight in the colours
// above; the others stay as a new set has them.
inline void TagColors(jxrep::jxChartColors& colors) {
    colors.setChartLineColor(kLine);
    colors.setChartPointColor(kPoint);
    colors.setAverageLineColor(kAverage);
    colors.setTargetLineColor(kTargetLine);
    colors.setTargetColor(kTarget);
    colors.setUpperWarningColor(kUpperWarning);
    colors.setUpperControlColor(kUpperControl);
    colors.setUpperSpecColor(kUpperSpec);
    colors.setLowerWarningColor(kLowerWarning);
    colors.setLowerControlColor(kLowerControl);
    colors.setLowerSpecColor(kLowerSpec);
    colors.setStatHighlightColor(kHighlight);
}

}  // namespace jxcharts::qt::testing
