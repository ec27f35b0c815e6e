// The range chart both controls of the family draw under their chart: the bands of the range
// limits of all records (faded) and of the shown records with their two labels, and the ranges.
#include "charts/chart_module/ChartErrors.h"
#include "charts/chart_module/Drawing.h"
#include "charts/chart_module/Scale.h"
#include "charts/control_chart/RangeValues.h"
#include "charts/qt/ChartFamilyWidget.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/Format.h"

namespace jxcharts::qt {

using namespace jxrep;

namespace {
// The system's own spelling of the first two texts.
constexpr std::string_view kLoadRangeError = "An error occured while loading range values.";
constexpr std::string_view kDrawRangeError = "An error occured while drawing range chart.";
constexpr std::string_view kPlotRangeError = "An error occurred while plotting range points.";
}  // namespace

void ChartFamilyWidget::LoadRangeStep(jxDataField& field, std::vector<double>& values, double& max) {
    DrawingStep(DC(), ErrorSource(), kLoadRangeError, true, [&] {
        // A failing load keeps the previous largest range.
        double found = max;
        // The loader writes its maximum to a copy, so max changes only after it has returned
        // normally. The values vector has no such copy and is filled directly.
        LoadRangeValues(*repository_, field, field.Index(), values, found);
        max = found;
    });
}

// Answers the top of the range scale, or 0 if the step fails and DrawingStep returns. PlotRanges
// computes its ratio from plot.scaleMax in the same way, so points and bands agree only if both
// use this value.
double ChartFamilyWidget::DrawRangeBands(jxDataField& field, const RangeBandStyle& style, double rangeMax,
                                         const jxChartColors& faded) {
    double scaleMax = 0;
    DrawingStep(DC(), ErrorSource(), kDrawRangeError, true,
                [&] { scaleMax = RangeBandsOf(field, style, rangeMax, faded); });
    return scaleMax;
}

// Paints the bands twice: the limits of selection 1 in faded colours across the whole range area,
// then the chosen selection over its own records in full colours and with labels. The second pass
// must come last because it covers part of the first.
double ChartFamilyWidget::RangeBandsOf(jxDataField& field, const RangeBandStyle& style, double rangeMax,
                                       const jxChartColors& faded) {
    const jxChartLimits& whole = *field.Selections()->ItemRef(vb::Variant(1)).RangeLimits();
    // Leaves headroom above the larger of the two: a largest range of 10 with a UCL of 8 gives
    // 10.5, and a largest range of 6 with the same UCL gives 8.8.
    const double scaleMax =
        rangeMax > whole.UCL() ? rangeMax + rangeMax * 0.05 : whole.UCL() + whole.UCL() * 0.1;
    const double ratio = GetScaleRatio(layout_.RangeTop, layout_.RangeBottom, scaleMax, 0);
    auto y = [&](double v) {
        return ToPixel(GetScalePosition(ratio, v, 0, static_cast<float>(layout_.RangeBottom)));
    };
    DC().SaveState();
    // The right edge is the scale width and not RangeRight, so drawing to the right of the range
    // area is not cut off.
    DC().SetClipRect(
        {layout_.RangeLeft, layout_.RangeTop, ToPixel(Scale().ScaleWidth()), layout_.RangeBottom});
    // One decimal more than the field has: a field with 2 decimals shows its limits with 3. With
    // an empty mask the value is converted without a format.
    const std::string mask = GetFormatString(field.Length(), static_cast<int16_t>(field.Decimals() + 1));
    auto label = [&](jxDataStatTypeConstants code, double value) {
        if (style.bandLabelType == BLT_NONE) return;
        const std::string text =
            style.bandLabelType == BLT_STRINGS
                ? repository_->StatProps()->Item(code)->Abbreviation()
                : (mask.empty() ? vb::CStr(vb::Variant(value)) : vb::Format(vb::Variant(value), mask));
        style.label(text, y(value));
    };
    auto bands = [&](const jxChartLimits& limits, const jxChartColors& colors, int32_t x1, int32_t x2,
                     bool labelled) {
        const int32_t top = layout_.RangeTop, bottom = layout_.RangeBottom;
        auto band = [&](JxLimitType type, int32_t from, int32_t to, Color colour) {
            // A blank limit skips its fill, so the band painted before it stays visible there.
            if (type != JXLT_BLANK) DrawRectangle(DC(), x1, from, x2, to, colour, true);
        };
        // The fills overlap and run from the widest to the narrowest. With top 100, TGT at 160,
        // UWL at 140 and UCL at 120, the control colour ends up on 100 to 120, the warning colour
        // on 120 to 140 and the target colour on 140 to 160. Painting UCL first would hide it.
        band(limits.TGTType(), top, y(limits.TGT()), colors.TargetColor());
        band(limits.UWLType(), top, y(limits.UWL()), colors.UpperWarningColor());
        band(limits.UCLType(), top, y(limits.UCL()), colors.UpperControlColor());
        if (labelled && limits.UCLType() != JXLT_BLANK) label(DST_RANGEUCL, limits.UCL());
        // The lower half mirrors the upper: fills start at their limit and reach down to the
        // bottom, the widest first.
        band(limits.TGTType(), y(limits.TGT()), bottom, colors.TargetColor());
        band(limits.LWLType(), y(limits.LWL()), bottom, colors.LowerWarningColor());
        // lowerControl is a pointer to a member function, so the style decides which colour of the
        // set is used here.
        band(limits.LCLType(), y(limits.LCL()), bottom, (colors.*style.lowerControl)());
        if (limits.TGTType() != JXLT_BLANK) {
            // Drawn after all the fills, which would otherwise cover half of a thick line.
            DrawLine(DC(), x1, y(limits.TGT()), x2, y(limits.TGT()), style.lineWidth,
                     colors.TargetLineColor(), PS_SOLID);
            if (labelled) label(DST_RANGEAVG, limits.TGT());
        }
    };
    bands(whole, faded, layout_.RangeLeft, layout_.RangeRight, false);
    const jxTibSelection& tib = Tib(style.selection);
    // This band spans the x positions of the marker pair's start and end records, the same
    // positions GetRecordX gives the rest of the chart.
    bands(*field.Selections()->ItemRef(vb::Variant(style.selection)).RangeLimits(), *chartColors_,
          ToPixel(GetRecordX(tib.StartIndex())), ToPixel(GetRecordX(tib.EndIndex())), true);
    DC().RestoreState();
    return scaleMax;
}

void ChartFamilyWidget::PlotRangeValues(jxDataField& field, const RangePlot& plot) {
    DrawingStep(DC(), ErrorSource(), kPlotRangeError, true, [&] { PlotRanges(field, plot); });
}

// Walks the records from left to right and keeps the last drawn point in px and py, from which the
// next bar or line starts.
void ChartFamilyWidget::PlotRanges(jxDataField& field, const RangePlot& plot) {
    // Leaves before SaveState, so there is no state to restore.
    if (vb::CDbl(field.Selections()->ItemRef(vb::Variant(1)).Statistics()->Item(DST_NUMPOINTS)->Value()) == 0)
        return;
    const int32_t n = repository_->RecordCount();
    const double nullValue = repository_->NullValue();
    const double ratio = GetScaleRatio(layout_.RangeTop, layout_.RangeBottom, plot.scaleMax, 0);
    const float spacing = static_cast<float>(GetPointSpacing(static_cast<float>(layout_.RangeLeft + 5),
                                                             static_cast<float>(layout_.RangeRight - 5), n));
    const bool bars = plot.style == CSC_BARS;
    float x = static_cast<float>(layout_.RangeLeft + 5), px = x, py = 0;
    // Subgroup bars stand centred on their records.
    if (field.PopVarsOrEmpty().Count() > 0 && bars) {
        // Each bar reaches from px to x, so shifting both by half a spacing centres it. With
        // record 1 at 100 and a spacing of 20 the first bar runs from 90 to 110, and the clip
        // below cuts off its left half.
        x = layout_.RangeLeft + 5 + spacing / 2;
        px = x - spacing;
    }
    DC().SaveState();
    if (bars)
        DC().SetClipRect(
            {layout_.RangeLeft + 5, layout_.RangeTop, layout_.RangeRight - 5, layout_.RangeBottom});
    else
        DC().SetClipRect({layout_.RangeLeft, layout_.RangeTop, layout_.RangeRight, layout_.RangeBottom});
    bool first = true;
    // x advances in the loop header so that a skipped record still takes up its place.
    for (int32_t i = 1; i <= n; ++i, x += spacing) {
        // Records beyond the end of the loaded values count as null.
        const double value = static_cast<size_t>(i) <= plot.values.size() ? plot.values[i - 1] : nullValue;
        // px and py stay at the last drawn record, so the next line or bar spans the gap.
        if (value == nullValue) continue;
        const Color lc = plot.colors.LineColor(i, plot.lineColor),
                    pc = plot.colors.PointColor(i, plot.pointColor);
        const float y =
            static_cast<float>(GetScalePosition(ratio, value, 0, static_cast<float>(layout_.RangeBottom)));
        if (bars) {
            // Fill first, then the frame in the point colour, which the fill would otherwise
            // cover.
            DrawRectangle(DC(), ToPixel(px), layout_.RangeBottom, ToPixel(x), ToPixel(y), lc, true);
            DrawRectangle(DC(), ToPixel(px), layout_.RangeBottom, ToPixel(x), ToPixel(y), pc, false);
        } else {
            // The first shown value has no predecessor, and py is still 0 at that time.
            if (!first && plot.style == CSC_LINES)
                DrawLine(DC(), ToPixel(px), ToPixel(py), ToPixel(x), ToPixel(y), plot.lineWidth, lc,
                         PS_SOLID);
            DrawPoint(DC(), x, y, plot.pointWidth, pc);
        }
        first = false;
        px = x;
        py = y;
    }
    DC().RestoreState();
}

}  // namespace jxcharts::qt
