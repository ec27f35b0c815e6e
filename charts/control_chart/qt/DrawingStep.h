#pragma once
// How the control chart's drawing steps pass an error on: the surface goes back to the state it
// had when the step began, and the error carries the step's text and the chart's source.
#include <string_view>

#include "charts/chart_module/ChartErrors.h"
#include "charts/surface/DrawSurface.h"

namespace jxcharts::qt {

inline constexpr std::string_view kControlChartSource = "JxCharts.ControlChart";

template <class Body>
void DrawingStep(DrawSurface& dc, std::string_view stepText, bool lineBreak, Body&& body) {
    const int level = dc.SavedLevels();
    try {
        body();
    } catch (const vb::Error& e) {
        while (dc.SavedLevels() > level) dc.RestoreState();
        RaiseStepError(stepText, kControlChartSource, e, lineBreak);
    }
}

}  // namespace jxcharts::qt
