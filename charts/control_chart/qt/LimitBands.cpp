// The limit zones behind the points: faded over the whole chart for selection 1, bright over the
// range of the selection shown, with the target and average lines, and the band labels in the
// right margin.
#include "charts/chart_module/ChartErrors.h"
#include "charts/chart_module/ChartTrace.h"
#include "charts/chart_module/Drawing.h"
#include "charts/chart_module/LimitResolver.h"
#include "charts/chart_module/LimitZones.h"
#include "charts/chart_module/Scale.h"
#include "charts/control_chart/qt/ControlChart.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/Format.h"

namespace jxcharts::qt {

using namespace jxrep;

namespace {
constexpr std::string_view kColorBandsError = "An error occurred while drawing color bands.";
constexpr std::string_view kBandValuesError = "An error occurred while drawing band values.";
constexpr std::string_view kFadedBandsError = "An error occurred while drawing faded bands.";

// Indexed by the numeric value of LimitName when DrawColorBands traces a zone, so the order here
// must follow that enum.
constexpr const char* kLimitNames[] = {"USL", "UCL", "UWL", "TGT", "LWL", "LCL", "LSL"};

constexpr std::string_view kTargetLineName = "target line";
constexpr std::string_view kAverageLineName = "average line";

void LimitBandsTrace(std::string_view text) {
    DebugPrint("ControlChart", "DrawColorBands", vb::Variant(std::string(text)));
}

// A zone's value as the bands resolve it: the warning limits come as a pair, traced.
double ZoneValue(const LimitResolver& resolver, LimitName limit, double current) {
    // The target has its own resolver call and the other non-warning limits resolve singly, so the
    // code below runs for UWL and LWL alone.
    if (limit == LimitName::TGT) return resolver.Target(current);
    if (limit != LimitName::UWL && limit != LimitName::LWL) return resolver.Resolve(limit, current);
    auto trace = [](const std::string& text) {
        DebugPrint("ControlChart", "GetWarningValues", vb::Variant(text));
    };
    trace("Begin - GetWarningValues");
    // Both warning limits are resolved although one is returned, because the closing trace line
    // prints the pair. Drawing the UWL zone and then the LWL zone therefore resolves and traces
    // the pair twice.
    const double upper = resolver.Resolve(LimitName::UWL, current),
                 lower = resolver.Resolve(LimitName::LWL, current);
    trace("End - GetWarningValues " + vb::CStr(vb::Variant(upper)) + ", " + vb::CStr(vb::Variant(lower)));
    return limit == LimitName::UWL ? upper : lower;
}
}  // namespace

// Pushes the surface state before narrowing the clip, so the caller must pop it with RestoreState
// once its drawing is done. If the drawing throws in between, DrawingStep pops the levels left
// over.
void ControlChart::ClipTo(const Rect& rect) {
    DC().SaveState();
    DC().SetClipRect(rect);
}

// Paints the zones of one selection between the pixel positions of its first and last record, then
// the target and average lines over them. With MultiLine_ set, the fills and coloured lines give
// way to dotted black lines over the whole chart width.
void ControlChart::DrawColorBands(int16_t SelectionIndex, double ScaleRatio, double ScaleMin,
                                  const jxChartColors& Colors, const jxChartLimits& CalcLimits) {
    DrawingStep(DC(), kControlChartSource, kColorBandsError, true, [&] {
        LimitBandsTrace("Begin - DrawColorBands");
        const int32_t x1 = ToPixel(GetPointPosition(Tib(SelectionIndex).StartIndex()));
        const int32_t x2 = ToPixel(GetPointPosition(Tib(SelectionIndex).EndIndex()));
        auto y = [&](double v) { return ToPixel(GetScalePosition(ScaleRatio, v, ScaleMin, ChartBottom())); };
        // A limit may lie outside the visible scale, and its rectangle or line would then run into
        // the margins without this clip.
        ClipTo({ChartLeft(), ChartTop(), ChartRight(), ChartBottom()});
        const LimitResolver resolver{*fieldLimits_, CalcLimits, ShowCalculatedLimits_,
                                     chartField_->TargetMethod()};
        // Each zone reaches from its limit to the chart's top or bottom edge, not to the next
        // limit. Zones on the same side therefore overlap, and the order of kLimitZones decides
        // which colour stays visible.
        for (const LimitZone& zone : kLimitZones) {
            if (LimitTypeOf(*fieldLimits_, zone.limit) == JXLT_BLANK) continue;
            double v = nullValue_;
            // When comparing, the value comes straight from the calculated limits passed in;
            // otherwise the resolver weighs them against the field's own limits and starts from
            // the null value.
            if (repository_->Compare())
                v = LimitValue(CalcLimits, zone.limit);
            else
                v = ZoneValue(resolver, zone.limit, v);
            LimitBandsTrace(kLimitNames[static_cast<int>(zone.limit)]);
            LimitBandsTrace(vb::CStr(vb::Variant(v)));
            // The null value is an ordinary number to the scale, so it has to be dropped before
            // y() turns it into a pixel.
            if (v == nullValue_) continue;
            const int32_t at = y(v);
            if (MultiLine_)
                DrawLine(DC(), ChartLeft(), at, ChartRight(), at, 1, kBlack, PS_DOT);
            else if (zone.upper)
                DrawRectangle(DC(), x1, ChartTop(), x2, at, (Colors.*zone.colour)(), true);
            else
                DrawRectangle(DC(), x1, at, x2, ChartBottom(), (Colors.*zone.colour)(), true);
        }
        auto line = [&](double v, Color colour) {
            const int32_t at = y(v);
            if (MultiLine_)
                DrawLine(DC(), ChartLeft(), at, ChartRight(), at, 1, kBlack, PS_DOT);
            else
                DrawLine(DC(), x1, at, x2, at, LineWidth_, colour, PS_SOLID);
        };
        // A blank target type suppresses the average line as well as the target line. A fixed
        // target is drawn first, so the average line covers it where the two coincide.
        if (fieldLimits_->TGTType() != JXLT_BLANK) {
            if (fieldLimits_->TGTType() == JXLT_FIXED) {
                LimitBandsTrace(kTargetLineName);
                LimitBandsTrace(vb::CStr(vb::Variant(fieldLimits_->TGT())));
                line(fieldLimits_->TGT(), Colors.TargetLineColor());
            }
            const double average = vb::CDbl(chartField_->Selections()
                                                ->ItemRef(vb::Variant(static_cast<int32_t>(SelectionIndex)))
                                                .Statistics()
                                                ->Item(DST_AVERAGE)
                                                ->Value());
            LimitBandsTrace(kAverageLineName);
            LimitBandsTrace(vb::CStr(vb::Variant(average)));
            if (average != nullValue_) line(average, Colors.AverageLineColor());
        }
        // Pops the state ClipTo saved. The error path does not come here; there DrawingStep does
        // the popping.
        DC().RestoreState();
        LimitBandsTrace("End - DrawColorBands");
    });
}

// Works like DrawColorBands but over a record range given by the caller, and it looks neither at
// MultiLine_ nor at compare mode: zones are always filled and always go through the resolver.
void ControlChart::DrawFadedBands(double ScaleRatio, int32_t StartIndex, int32_t EndIndex, double ScaleMin,
                                  const jxChartColors& Colors, const jxChartLimits& CalcLimits) {
    DrawingStep(DC(), kControlChartSource, kFadedBandsError, true, [&] {
        // Indexes beyond the records stand for the chart edges. With 20 records, 0 and 21 fill the
        // full width, while 1 and 20 stop at the positions of the first and last record.
        const int32_t x1 = StartIndex <= 0 ? ChartLeft() : ToPixel(GetPointPosition(StartIndex));
        const int32_t x2 =
            EndIndex > repository_->RecordCount() ? ChartRight() : ToPixel(GetPointPosition(EndIndex));
        auto y = [&](double v) { return ToPixel(GetScalePosition(ScaleRatio, v, ScaleMin, ChartBottom())); };
        ClipTo({ChartLeft(), ChartTop(), ChartRight(), ChartBottom()});
        const LimitResolver resolver{*fieldLimits_, CalcLimits, ShowCalculatedLimits_,
                                     chartField_->TargetMethod()};
        for (const LimitZone& zone : kLimitZones) {
            if (LimitTypeOf(*fieldLimits_, zone.limit) == JXLT_BLANK) continue;
            const double v = ZoneValue(resolver, zone.limit, nullValue_);
            if (v == nullValue_) continue;
            const int32_t at = y(v);
            if (zone.upper)
                DrawRectangle(DC(), x1, ChartTop(), x2, at, (Colors.*zone.colour)(), true);
            else
                DrawRectangle(DC(), x1, at, x2, ChartBottom(), (Colors.*zone.colour)(), true);
        }
        auto line = [&](double v, Color colour) {
            const int32_t at = y(v);
            DrawLine(DC(), x1, at, x2, at, LineWidth_, colour, PS_SOLID);
        };
        if (fieldLimits_->TGTType() != JXLT_BLANK) {
            // The centre line here is the calculated target, not the selection's average
            // statistic. It is drawn before a fixed target, so the fixed target ends up on top,
            // the reverse of DrawColorBands.
            if (CalcLimits.TGT() != nullValue_) line(CalcLimits.TGT(), Colors.AverageLineColor());
            if (fieldLimits_->TGTType() == JXLT_FIXED) {
                LimitBandsTrace(kTargetLineName);
                LimitBandsTrace(vb::CStr(vb::Variant(fieldLimits_->TGT())));
                line(fieldLimits_->TGT(), Colors.TargetLineColor());
            }
        }
        DC().RestoreState();
    });
}

// Labels USL, LSL, UCL, LCL and the centre line just right of the chart; the warning limits get no
// label. The labels are either names or values, depending on BandLabelType_.
void ControlChart::DrawBandValues(double ScaleRatio, double ScaleMin, const jxChartLimits& CalcLimits) {
    DrawingStep(DC(), kControlChartSource, kBandValuesError, true, [&] {
        if (BandLabelType_ == BLT_NONE) return;
        const int32_t x = ChartRight() + 1;
        // Values are shown with one decimal more than the field has: a field with 2 decimals asks
        // for a mask with 3.
        const std::string mask =
            GetFormatString(chartField_->Length(), static_cast<int16_t>(chartField_->Decimals() + 1));
        const bool targetFromData = chartField_->TargetMethod() == jxTargetBasedOnCalc;
        // Calculated limits are named relative to the centre, which is called TGT when the target
        // type is fixed and the target method is not the calculated one, and Avg otherwise.
        const std::string centre =
            targetFromData || chartField_->Limits()->TGTType() != JXLT_FIXED ? "Avg" : "TGT";
        const LimitResolver resolver{*fieldLimits_, CalcLimits, ShowCalculatedLimits_,
                                     chartField_->TargetMethod()};
        auto caption = [&](jxLimitNameConstants n) { return repository_->LimitProps()->Item(n)->Caption(); };
        const std::string average = repository_->StatProps()->Item(DST_AVERAGE)->Abbreviation();
        auto write = [&](LimitName limit, std::string text, double value) {
            if (LimitTypeOf(*fieldLimits_, limit) == JXLT_BLANK) return;
            // In value mode the name passed in is replaced by the number, formatted with the mask
            // or converted plainly when the mask is empty.
            if (BandLabelType_ == BLT_VALUES)
                text = mask.empty() ? vb::CStr(vb::Variant(value)) : vb::Format(vb::Variant(value), mask);
            if (value == nullValue_) return;
            DrawBandLabel(text, x, ToPixel(GetScalePosition(ScaleRatio, value, ScaleMin, ChartBottom())),
                          ChartTop(), ChartBottom());
        };
        // A fixed limit shows its caption from the repository; any other shows its distance from
        // the centre, such as "Avg + 3S" for UCL.
        auto fixedOr = [&](LimitName limit, jxLimitNameConstants n, const char* sigma) {
            return LimitTypeOf(*fieldLimits_, limit) == JXLT_FIXED ? caption(n) : centre + sigma;
        };
        write(LimitName::USL, fixedOr(LimitName::USL, LNC_USL, " + 4S"), resolver.Resolve(LimitName::USL, 0));
        write(LimitName::LSL, fixedOr(LimitName::LSL, LNC_LSL, " - 4S"), resolver.Resolve(LimitName::LSL, 0));
        write(LimitName::UCL, fixedOr(LimitName::UCL, LNC_UCL, " + 3S"), resolver.Resolve(LimitName::UCL, 0));
        write(LimitName::LCL, fixedOr(LimitName::LCL, LNC_LCL, " - 3S"), resolver.Resolve(LimitName::LCL, 0));
        // The same condition that chose the centre name picks the line to label: the fixed target
        // under its caption, or the calculated target under the abbreviation of the average.
        if (!targetFromData && fieldLimits_->TGTType() == JXLT_FIXED)
            write(LimitName::TGT, caption(LNC_TGT), fieldLimits_->TGT());
        else
            write(LimitName::TGT, average, CalcLimits.TGT());
    });
}

// Centres the text vertically on Y: a text 14 pixels high at Y 100 gets its top at 93. A label
// whose top falls outside the area is left out, not moved. The range chart uses this method too,
// with its own area.
void ControlChart::DrawBandLabel(const std::string& Text, int32_t X, int32_t Y, int32_t AreaTop,
                                 int32_t AreaBottom) {
    const std::string shown = " " + Text + " ";
    const int32_t h = DC().TextExtent(shown).cy;
    const int32_t top = ToPixel(Y - h / 2.0);
    DC().SetBackgroundMode(BackgroundMode::Transparent);
    if (AreaTop <= top && top <= AreaBottom) DC().TextOut(X, top, shown);
    // The mode is set to opaque whatever it was before, so callers cannot rely on a transparent
    // background surviving a label.
    DC().SetBackgroundMode(BackgroundMode::Opaque);
}

}  // namespace jxcharts::qt
