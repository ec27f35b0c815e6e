// The range chart under the control chart: the spread of each record on a scale from 0, with the
// bands of the selection's range limits and two labels, the ranges in the chart's colours.
#include "charts/control_chart/qt/ControlChart.h"

namespace jxcharts::qt {

using namespace jxrep;

void ControlChart::LoadRangeValues() {
    LoadRangeStep(*chartField_, rangeValues_, rangeMax_);
}

void ControlChart::DrawRangeChart() {
    const RangeBandStyle style{selectionIndex_, BandLabelType_, LineWidth_, &jxChartColors::LowerControlColor,
                               [this](const std::string& text, int32_t y) {
                                   DrawBandLabel(text, layout_.RangeRight, y, layout_.RangeTop,
                                                 layout_.RangeBottom);
                               }};
    rangeScaleMax_ = DrawRangeBands(*chartField_, style, rangeMax_, *fadedColors_);
    rangeScaleMin_ = 0;
}

void ControlChart::PlotRangePoints() {
    PlotRangeValues(*chartField_,
                    {rangeValues_, rangeScaleMax_, RangeChartStyle_, LineWidth_, PointWidth_, ColorRule(),
                     chartColors_->ChartLineColor(), chartColors_->ChartPointColor()});
}

}  // namespace jxcharts::qt
