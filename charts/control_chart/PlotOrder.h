#pragma once
// The order the chart draws its data sets in: all but the active one from the last position to
// the first, then the active one on top.
#include <cstdint>
#include <vector>

#include "charts/control_chart/ChartDataSets.h"

namespace jxcharts {

// The data sets in drawing order. Positions are taken from the collection itself, so a data set
// removed from the middle leaves no gap to trip over.
std::vector<ChartDataSetPtr> PlotOrder(const ChartDataSets& dataSets);

}  // namespace jxcharts
