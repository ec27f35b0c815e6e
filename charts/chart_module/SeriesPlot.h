#pragma once
// The values of a chart's data sets as points, lines or bars, with the single readings of
// population fields and the marks of highlighted values, in the chart's drawing order. The chart
// passes which records are in full colour.
#include <cstdint>
#include <vector>

#include "charts/chart_module/HighlightMarker.h"
#include "charts/chart_module/RecordColors.h"
#include "charts/control_chart/ChartDataSets.h"
#include "charts/surface/DrawSurface.h"
#include "repository/JxRepository.h"

namespace jxcharts {

struct SeriesPlot {
    Rect chart;  // clipped to; records from Left + 5 to Right - 5
    double ratio = 0, scaleMin = 0;
    int32_t style = 1;  // JxChartStyleConstants
    int16_t lineWidth = 1, pointWidth = 2;
    DataHighlightMarker highlight;
    Color popColor = 0;  // single readings and highlighted bars
    double nullValue = jxrep::NullValue;
    int32_t mainField = 0;  // its records' x positions are kept
    RecordColorRule colors;
};

// PointPositions gets one x per record of the main field (index 0 is record 1).
void PlotSeries(DrawSurface& dc, jxrep::JxRepository& repository, const ChartDataSets& dataSets,
                const SeriesPlot& plot, std::vector<float>& PointPositions);

}  // namespace jxcharts
