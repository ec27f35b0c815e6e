// The range chart under the control chart: the spread of each record on a scale from 0, with the
// bands of the selection's range limits and two labels, and the "X-Bar" caption of a subgroup
// average chart.
#include "charts/chart_module/ChartErrors.h"
#include "charts/chart_module/Drawing.h"
#include "charts/chart_module/Scale.h"
#include "charts/chart_module/TextMeasure.h"
#include "charts/control_chart/RangeValues.h"
#include "charts/control_chart/qt/ControlChart.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/Format.h"

namespace jxcharts::qt {

using namespace jxrep;

namespace {
// The system's own spelling of these two texts.
constexpr std::string_view kLoadRangeError = "An error occured while loading range values.";
constexpr std::string_view kDrawRangeError = "An error occured while drawing range chart.";
constexpr std::string_view kPlotRangeError = "An error occurred while plotting range points.";
constexpr std::string_view kXBarCaption = "X-Bar";
}  // namespace

void ControlChart::LoadRangeValues() {
    DrawingStep(DC(), kControlChartSource, kLoadRangeError, true, [&] {
        jxcharts::LoadRangeValues(*repository_, *chartField_, DataFieldIndex_, rangeValues_, rangeMax_);
    });
}

void ControlChart::DrawRangeChart() {
    DrawingStep(DC(), kControlChartSource, kDrawRangeError, true, [&] {
        const jxChartLimits& whole = *chartField_->Selections()->ItemRef(vb::Variant(1)).RangeLimits();
        rangeScaleMax_ =
            rangeMax_ > whole.UCL() ? rangeMax_ + rangeMax_ * 0.05 : whole.UCL() + whole.UCL() * 0.1;
        rangeScaleMin_ = 0;
        const double ratio = GetScaleRatio(layout_.RangeTop, layout_.RangeBottom, rangeScaleMax_, 0);
        auto y = [&](double v) {
            return ToPixel(
                GetScalePosition(ratio, v, rangeScaleMin_, static_cast<float>(layout_.RangeBottom)));
        };
        ClipTo({layout_.RangeLeft, layout_.RangeTop, ToPixel(Scale().ScaleWidth()), layout_.RangeBottom});
        const std::string mask =
            GetFormatString(chartField_->Length(), static_cast<int16_t>(chartField_->Decimals() + 1));
        auto label = [&](jxDataStatTypeConstants code, double value) {
            if (BandLabelType_ == BLT_NONE) return;
            const std::string text =
                BandLabelType_ == BLT_STRINGS
                    ? repository_->StatProps()->Item(code)->Abbreviation()
                    : (mask.empty() ? vb::CStr(vb::Variant(value)) : vb::Format(vb::Variant(value), mask));
            DrawBandLabel(text, layout_.RangeRight, y(value), layout_.RangeTop, layout_.RangeBottom);
        };
        auto bands = [&](const jxChartLimits& limits, const jxChartColors& colors, int32_t x1, int32_t x2,
                         bool labelled) {
            const int32_t top = layout_.RangeTop, bottom = layout_.RangeBottom;
            if (limits.TGTType() != JXLT_BLANK)
                DrawRectangle(DC(), x1, top, x2, y(limits.TGT()), colors.TargetColor(), true);
            if (limits.UWLType() != JXLT_BLANK)
                DrawRectangle(DC(), x1, top, x2, y(limits.UWL()), colors.UpperWarningColor(), true);
            if (limits.UCLType() != JXLT_BLANK) {
                DrawRectangle(DC(), x1, top, x2, y(limits.UCL()), colors.UpperControlColor(), true);
                if (labelled) label(DST_RANGEUCL, limits.UCL());
            }
            if (limits.TGTType() != JXLT_BLANK)
                DrawRectangle(DC(), x1, y(limits.TGT()), x2, bottom, colors.TargetColor(), true);
            if (limits.LWLType() != JXLT_BLANK)
                DrawRectangle(DC(), x1, y(limits.LWL()), x2, bottom, colors.LowerWarningColor(), true);
            if (limits.LCLType() != JXLT_BLANK)
                DrawRectangle(DC(), x1, y(limits.LCL()), x2, bottom, colors.LowerControlColor(), true);
            if (limits.TGTType() != JXLT_BLANK) {
                DrawLine(DC(), x1, y(limits.TGT()), x2, y(limits.TGT()), LineWidth_, colors.TargetLineColor(),
                         PS_SOLID);
                if (labelled) label(DST_RANGEAVG, limits.TGT());
            }
        };
        bands(whole, *fadedColors_, layout_.RangeLeft, layout_.RangeRight, false);
        const jxTibSelection& tib = Tib(selectionIndex_);
        bands(*chartField_->Selections()->ItemRef(vb::Variant(selectionIndex_)).RangeLimits(), *chartColors_,
              ToPixel(GetPointPosition(tib.StartIndex())), ToPixel(GetPointPosition(tib.EndIndex())), true);
        DC().RestoreState();
    });
}

void ControlChart::PlotRangePoints() {
    DrawingStep(DC(), kControlChartSource, kPlotRangeError, true, [&] {
        jxSelection& whole = chartField_->Selections()->ItemRef(vb::Variant(1));
        if (vb::CDbl(whole.Statistics()->Item(DST_NUMPOINTS)->Value()) == 0) return;
        const int32_t n = repository_->RecordCount();
        const double ratio =
            GetScaleRatio(layout_.RangeTop, layout_.RangeBottom, rangeScaleMax_, rangeScaleMin_);
        const float spacing = static_cast<float>(GetPointSpacing(
            static_cast<float>(layout_.RangeLeft + 5), static_cast<float>(layout_.RangeRight - 5), n));
        const bool bars = RangeChartStyle_ == CSC_BARS;
        float x = static_cast<float>(layout_.RangeLeft + 5), px = x, py = 0;
        if (chartField_->PopVarsOrEmpty().Count() > 0 && bars) {
            x = layout_.RangeLeft + 5 + spacing / 2;
            px = x - spacing;
        }
        if (bars)
            ClipTo({layout_.RangeLeft + 5, layout_.RangeTop, layout_.RangeRight - 5, layout_.RangeBottom});
        else
            ClipTo({layout_.RangeLeft, layout_.RangeTop, layout_.RangeRight, layout_.RangeBottom});
        bool first = true;
        for (int32_t i = 1; i <= n; ++i, x += spacing) {
            const double value =
                static_cast<size_t>(i) <= rangeValues_.size() ? rangeValues_[i - 1] : nullValue_;
            if (value == nullValue_) continue;
            const Color lc = GetLineColor(i, chartColors_->ChartLineColor());
            const Color pc = GetPointColor(i, chartColors_->ChartPointColor());
            const float y = static_cast<float>(
                GetScalePosition(ratio, value, rangeScaleMin_, static_cast<float>(layout_.RangeBottom)));
            if (bars) {
                DrawRectangle(DC(), ToPixel(px), layout_.RangeBottom, ToPixel(x), ToPixel(y), lc, true);
                DrawRectangle(DC(), ToPixel(px), layout_.RangeBottom, ToPixel(x), ToPixel(y), pc, false);
            } else {
                if (!first && RangeChartStyle_ == CSC_LINES)
                    DrawLine(DC(), ToPixel(px), ToPixel(py), ToPixel(x), ToPixel(y), LineWidth_, lc,
                             PS_SOLID);
                DrawPoint(DC(), x, y, PointWidth_, pc);
            }
            first = false;
            px = x;
            py = y;
        }
        DC().RestoreState();
    });
}

void ControlChart::DrawXBarLabel() {
    const int32_t h = GetTextHeight(DC(), "M");
    const int32_t w = GetTextWidth(DC(), kXBarCaption);
    const int32_t top = ToPixel(Scale().ScaleTop() + (visTibs_[0]->y() - h) / 2.0);
    const int32_t left = ToPixel(ChartRight() + ((Scale().ScaleWidth() - ChartRight()) / 2.0 - w / 2.0));
    Rect box{left, top, left + w, top + h};
    DC().SetBackgroundMode(BackgroundMode::Opaque);
    DC().SetBackgroundColor(chartColors_->MethodHighlightColor());
    DC().DrawText(kXBarCaption, box, DT_SINGLELINE | DT_CENTER | DT_VCENTER, {2, 2});
    DC().SetBackgroundMode(BackgroundMode::Transparent);
    DC().SetBackgroundColor(kWhite);
}

}  // namespace jxcharts::qt
