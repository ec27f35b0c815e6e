// The range chart under the forecast chart: the bands' lower control zone in the warning colour,
// the labels as margin labels, the ranges black inside the selected records and grey outside.
#include "charts/forecast/qt/Forecast.h"

namespace jxcharts::qt {

using namespace jxrep;

void Forecast::LoadRangeValues() {
    LoadRangeStep(ChartField(), rangeValues_, rangeMax_);
}

void Forecast::DrawRangeChart() {
    const RangeBandStyle style{
        2, BandLabelType_, LineWidth_, &jxChartColors::LowerWarningColor,
        [this](const std::string& text, int32_t y) { DrawMarginLabel(text, layout_.RangeRight, y); }};
    rangeScaleMax_ = DrawRangeBands(ChartField(), style, rangeMax_, *fadedColors_);
}

void Forecast::PlotRangePoints() {
    PlotRangeValues(ChartField(), {rangeValues_, rangeScaleMax_, RangeChartStyle_, LineWidth_, PointWidth_,
                                   ColorRule(), kBlack, kBlack});
}

}  // namespace jxcharts::qt
