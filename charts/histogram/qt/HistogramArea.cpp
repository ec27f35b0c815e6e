// Refresh and what lies behind the bars: the chart rectangle, the caption, the colour bands between
// the field's limits with the target and average lines, and the band labels right of the chart.
#include <algorithm>

#include "charts/chart_module/BandWidths.h"
#include "charts/chart_module/ChartErrors.h"
#include "charts/chart_module/Drawing.h"
#include "charts/chart_module/LimitResolver.h"
#include "charts/chart_module/LimitZones.h"
#include "charts/chart_module/MarginLabel.h"
#include "charts/chart_module/Scale.h"
#include "charts/chart_module/SharedNullValue.h"
#include "charts/chart_module/TextMeasure.h"
#include "charts/histogram/HistogramTexts.h"
#include "charts/histogram/qt/Histogram.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/Format.h"
#include "platform/vb/Rounding.h"

namespace jxcharts::qt {

using namespace jxrep;

namespace {
constexpr std::string_view kDefaultValueMask = "#0.0";

double StatisticValue(jxSelection& selection, jxDataStatTypeConstants code) {
    return vb::CDbl(selection.Statistics()->Item(code)->Value());
}

jxSelection& SelectionOf(jxDataField& field, int32_t index) {
    return field.Selections()->ItemRef(vb::Variant(index));
}

// Recalculates a selection only when its statistics are marked invalid. Refresh must call it
// before it reads that selection's statistics or calculated limits, or it would draw from old
// figures.
void CalcWhenStale(JxRepository& repository, int32_t field, int16_t selection) {
    jxDataField& f = *repository.Fields()->Item(vb::Variant(field));
    if (SelectionOf(f, selection).Statistics()->StatsInvalid())
        repository.CalcStatistics(static_cast<int16_t>(field), selection);
}
}  // namespace

// Redraws the whole chart from back to front: caption, colour bands, band labels, bars and last
// the frame. The rectangle must be known before the scale ratio, and the ratio before anything
// placed by value. Without a repository or a valid field it stops after Cls.
void Histogram::Refresh() {
    Cls();
    if (!repository_) return;
    JxRepository& repository = *repository_;
    if (DataFieldIndex_ < 1 || DataFieldIndex_ > repository.Fields()->Count()) return;
    dataField_ = repository.Fields()->Item(vb::Variant(DataFieldIndex_));
    fieldLimits_ = dataField_->Limits();
    // The cursor line and the highlight belong to the picture being replaced.
    cursorY_ = 0;
    highlightIndex_ = 0;
    // Colours already set are kept; the application's colours fill in only when there are none,
    // and then stay for later refreshes.
    if (!chartColors_) chartColors_ = repository.ApplicationColors();
    SetTibIndexes(repository_, PrimarySelection_);
    SetTibIndexes(repository_, SecondarySelection_);
    CalcWhenStale(repository, DataFieldIndex_, 1);
    CalcWhenStale(repository, DataFieldIndex_, PrimarySelection_);
    // While printing, drawDC_ keeps the surface it was given.
    if (!printing_) drawDC_ = &OwnSurface();
    SetChartRectangle();
    DrawCaption();

    // Missing statistics hold the repository's null value, whatever a control chart left shared.
    jxSelection& first = SelectionOf(*dataField_, 1);
    const double nullValue = repository.NullValue();
    double maxValue = StatisticValue(first, DST_MAXVALUE);
    if (maxValue == nullValue) maxValue = dataField_->MaximumValue();
    double minValue = StatisticValue(first, DST_MINVALUE);
    if (minValue == nullValue) minValue = dataField_->MinimumValue();
    const jxChartLimitsPtr firstLimits = first.CalculatedLimits();
    // A blank limit enters the scale calculation as the shared null value, without asking
    // ChosenLimit for a number.
    auto extra = [&](LimitName name) {
        if (LimitTypeOf(*fieldLimits_, name) == JXLT_BLANK) return SharedNullValue();
        return ChosenLimit(*fieldLimits_, *firstLimits, name);
    };
    // Fills scaleMax_ and scaleMin_. The extremes and calculated limits passed here come from
    // selection 1, while the bands and labels below use those of PrimarySelection_.
    GetScaleMaxMin(dataField_, fieldLimits_, firstLimits, extra(LimitName::UCL), extra(LimitName::LCL),
                   maxValue, minValue, scaleMax_, scaleMin_);
    const auto ratio = static_cast<float>(GetScaleRatio(chartTop_, chartBottom_, scaleMax_, scaleMin_));
    primaryLimits_ = SelectionOf(*dataField_, PrimarySelection_).CalculatedLimits();
    // Indexes 0 and RecordCount + 1 lie outside the records, which makes the bands reach from the
    // chart's left edge to its right edge.
    DrawColorBands(ratio, 0, repository.RecordCount() + 1, scaleMin_, chartColors_, *primaryLimits_);
    DrawBandLabels(ratio, scaleMin_, *primaryLimits_);
    if (SecondaryField_ != 0) {
        CalcWhenStale(repository, SecondaryField_, SecondarySelection_);
        secondaryLimits_ =
            SelectionOf(*repository.Fields()->Item(vb::Variant(SecondaryField_)), SecondarySelection_)
                .CalculatedLimits();
    }
    DrawUserBars(ratio);
    if (!repository.Compare()) CalculateHistogramStatistics();
    // Drawn last, so that neither bands nor bars cover the frame.
    DrawRectangle(DC(), chartLeft_, chartTop_, chartRight_, chartBottom_, kBlack, false, PS_SOLID, 1);
}

void Histogram::SetChartRectangle() {
    DrawingStep(DC(), kHistogramSource, kChartRectangleError, true, [&] {
        const DrawingScale& scale = Scale();
        // The offset counts from the frame's top, so that a chart printed lower on a page keeps its shape.
        float offset = ChartOffsetTop_ != 0 ? static_cast<float>(ChartOffsetTop_) : 2.0f;
        // The caption needs its own height above the chart. With a text height of 16 and no offset
        // set, 2 becomes 18; a set offset of 40 is left alone.
        if (!Caption_.empty()) {
            const int32_t height = GetTextHeight(DC(), Caption_);
            if (offset < height) offset = 2.0f + height;
        }
        float labels = 0;
        // Only the kind of label in use is measured. A width of 50 on a scale 400 wide puts the
        // right edge at 400 - 2 - 52 = 346; without labels it is 396.
        if (BandLabelType_ == BLT_STRINGS)
            labels = GetBandLabelWidth(DC(), repository_, DataFieldIndex_, false);
        else if (BandLabelType_ != BLT_NONE)
            labels = GetBandValueWidth(DC(), repository_, DataFieldIndex_, false);
        chartLeft_ = ToPixel(scale.ScaleLeft() + 2.0f);
        chartTop_ = ToPixel(scale.ScaleTop() + offset);
        chartRight_ = ToPixel(scale.ScaleWidth() - 2.0f - (labels + 2.0f));
        // Keeps one and a half text lines plus 2 units free below the chart: 26 units for a text
        // height of 16.
        chartBottom_ =
            ToPixel(scale.ScaleHeight() - 2.0f - 1.5f * static_cast<float>(GetTextHeight(DC(), "M")));
    });
}

void Histogram::DrawCaption() {
    // Fills the strip above the chart, so SetChartRectangle must have run first.
    Rect box{chartLeft_, 0, chartRight_, chartTop_};
    DC().DrawText(Caption_, box, DT_SINGLELINE | DT_VCENTER | DT_LEFT);
}

float Histogram::GetRecordPosition(int32_t Index) const {
    const auto margin = static_cast<float>((chartRight_ - chartLeft_) * 0.01);
    const float x1 = chartLeft_ + margin, x2 = chartRight_ - margin;
    const auto step = static_cast<float>(GetPointSpacing(x1, x2, repository_->RecordCount()));
    // Records count from 1: record 1 lies on x1, one percent of the chart's width in from the
    // left, and record 3 two steps further right.
    return static_cast<float>(static_cast<double>(step) * Index - step + x1);
}

void Histogram::DrawColorBands(double Ratio, int32_t StartIndex, int32_t EndIndex, double ScaleMin,
                               const jxChartColorsPtr& Colors, const jxChartLimits& CalcLimits) {
    UnnumberedDrawingStep(DC(), kColorBandsSource, kColorBandsError, [&] {
        if (!Colors) throw vb::Error(vb::err::ObjectVariableNotSet);
        const jxChartColors& colors = *Colors;
        const int32_t x1 = StartIndex <= 0 ? chartLeft_ : ToPixel(GetRecordPosition(StartIndex));
        const int32_t x2 =
            EndIndex > repository_->RecordCount() ? chartRight_ : ToPixel(GetRecordPosition(EndIndex));
        auto y = [&](double v) {
            return GetScalePosition(Ratio, v, ScaleMin, static_cast<float>(chartBottom_));
        };
        DC().SaveState();
        // A limit may lie outside the scale, and its rectangle would then run over the caption or
        // the margin.
        DC().SetClipRect({chartLeft_, chartTop_, chartRight_, chartBottom_});
        const LimitResolver resolver{*fieldLimits_, CalcLimits, ShowCalculatedLimits_,
                                     dataField_->TargetMethod()};
        // Each zone is filled from its limit to the chart's top or bottom, so a later zone covers
        // an earlier one where they overlap. With upper limits at heights 40 and then 20 from the
        // top, the first colour stays visible only between 20 and 40. The order of kLimitZones
        // therefore decides what is seen.
        for (const LimitZone& zone : kLimitZones) {
            if (LimitTypeOf(*fieldLimits_, zone.limit) == JXLT_BLANK) continue;
            const double v = zone.limit == LimitName::TGT ? resolver.Target(NullValue())
                                                          : resolver.Resolve(zone.limit, NullValue());
            // A limit that is set but has no value yet gets no band.
            if (v == NullValue()) continue;
            const int32_t at = ToPixel(y(v));
            DrawRectangle(DC(), x1, at, x2, zone.upper ? chartTop_ : chartBottom_, (colors.*zone.colour)(),
                          true);
        }
        // A target without a value draws no line.
        auto line = [&](double v, Color colour) {
            if (v == NullValue()) return;
            // Keeps a line beyond the scale visible at the chart's edge, where the clipping would
            // otherwise hide it.
            const int32_t at = std::clamp(ToPixel(y(v)), chartTop_, chartBottom_);
            DrawLine(DC(), x1, at, x2, at, LineWidth_, colour, PS_SOLID);
        };
        // A fixed target gets its own line besides the average line; any other target that is not
        // blank gets the average line alone. The average comes second and covers the target where
        // the two coincide.
        if (fieldLimits_->TGTType() != JXLT_BLANK) {
            if (fieldLimits_->TGTType() == JXLT_FIXED) line(fieldLimits_->TGT(), colors.TargetLineColor());
            line(CalcLimits.TGT(), colors.AverageLineColor());
        }
        // Lifts the clipping again; the band labels are drawn right of the chart and would be cut
        // off by it.
        DC().RestoreState();
    });
}

void Histogram::DrawBandLabels(double Ratio, double ScaleMin, const jxChartLimits& CalcLimits) {
    // One decimal more than the field has, since calculated limits are often finer than the data:
    // 2 decimals give a mask for 3. An empty mask is replaced by the default.
    std::string mask =
        GetFormatString(dataField_->Length(), static_cast<int16_t>(dataField_->Decimals() + 1));
    if (mask.empty()) mask = kDefaultValueMask;
    if (BandLabelType_ == BLT_NONE) return;
    const LimitResolver resolver{*fieldLimits_, CalcLimits, ShowCalculatedLimits_,
                                 dataField_->TargetMethod()};
    auto caption = [&](jxLimitNameConstants n) { return repository_->LimitProps()->Item(n)->Caption(); };
    auto abbreviation = [&](jxDataStatTypeConstants code) {
        return repository_->StatProps()->Item(code)->Abbreviation();
    };
    // Ties each limit to its two possible names: the caption for a fixed limit and the statistic's
    // abbreviation for a calculated one.
    struct Label {
        LimitName limit;
        jxLimitNameConstants caption;
        jxDataStatTypeConstants calculated;
    };
    static constexpr Label kLabels[] = {
        {LimitName::USL, LNC_USL, DST_CALCUSL},
        {LimitName::LSL, LNC_LSL, DST_CALCLSL},
        {LimitName::UCL, LNC_UCL, DST_CALCUCL},
        {LimitName::LCL, LNC_LCL, DST_CALCLCL},
    };
    auto draw = [&](std::string text, double value) {
        // In value mode the number replaces the name; a null value is formatted too, but the next
        // line stops it from being drawn.
        if (BandLabelType_ == BLT_VALUES) text = vb::Format(vb::Variant(value), mask);
        if (value == NullValue()) return;
        const auto y =
            static_cast<float>(GetScalePosition(Ratio, value, ScaleMin, static_cast<float>(chartBottom_)));
        DrawBandLabel(text, chartRight_ + 1, ToPixel(y));
    };
    for (const Label& label : kLabels) {
        const JxLimitType type = LimitTypeOf(*fieldLimits_, label.limit);
        if (type == JXLT_BLANK) continue;
        // The name follows the limit's type alone, while the resolver that supplies the position
        // also knows ShowCalculatedLimits_ and the target method.
        draw(type == JXLT_FIXED ? caption(label.caption) : abbreviation(label.calculated),
             resolver.Resolve(label.limit, NullValue()));
    }
    if (fieldLimits_->TGTType() == JXLT_BLANK) return;
    // The calculated target is used when the target method asks for it or when no fixed target
    // exists; the caption is the same in both cases.
    const bool calculated =
        dataField_->TargetMethod() == jxTargetBasedOnCalc || fieldLimits_->TGTType() != JXLT_FIXED;
    draw(caption(LNC_TGT), calculated ? CalcLimits.TGT() : fieldLimits_->TGT());
}

void Histogram::DrawBandLabel(const std::string& Text, int32_t X, int32_t Y) {
    DrawMarginLabel(DC(), Text, X, Y);
}

}  // namespace jxcharts::qt
