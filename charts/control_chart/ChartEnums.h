#pragma once
// The control chart's own enumerations as its type library publishes them.
#include <cstdint>

#include "charts/chart_module/LibraryEnums.h"

namespace jxcharts {

enum JxChartStyleConstants : int32_t { CSC_POINTS = 0, CSC_LINES = 1, CSC_BARS = 2 };
enum JxMarginTypeConstants : int32_t { JxMargin_Auto = 0, JxMargin_Custom = 1 };

}  // namespace jxcharts
