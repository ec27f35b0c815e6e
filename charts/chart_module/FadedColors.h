#pragma once
// The pale copy of a chart's colours that the bands outside the selected records are drawn in.
#include "repository/jxChartColors.h"

namespace jxcharts {

// Creates Faded when there is none; eleven drawing colours become faded copies of Colors, the
// others keep what Faded holds.
void SetFadedColors(const jxrep::jxChartColors& Colors, jxrep::jxChartColorsPtr& Faded);

}  // namespace jxcharts
