// Refresh and the frame of the picture: the limit objects and scales of both fields, the plot
// rectangle, and the limit lines of both axes with their labels.
#include <algorithm>
#include <cmath>

#include "charts/chart_module/BandWidths.h"
#include "charts/chart_module/ChartErrors.h"
#include "charts/chart_module/Drawing.h"
#include "charts/chart_module/Scale.h"
#include "charts/chart_module/SharedNullValue.h"
#include "charts/chart_module/TextMeasure.h"
#include "charts/scatter/qt/ScatterPlot.h"
#include "platform/vb/Conversions.h"

namespace jxcharts::qt {

using namespace jxrep;

namespace {
constexpr std::string_view kXAxisError = "An error occurred while drawing the 'X' Axis.";
constexpr std::string_view kYAxisError = "An error occurred while drawing the 'Y' Axis.";
constexpr Color kAxisColour = 0xE0E0E0;

jxSelection& SelectionOf(jxDataField& field, int32_t index) {
    return field.Selections()->ItemRef(vb::Variant(index));
}

double StatisticValue(jxSelection& selection, jxDataStatTypeConstants code) {
    return vb::CDbl(selection.Statistics()->Item(code)->Value());
}

// Recalculates one field's statistics for one selection only when they are marked invalid, so
// repeated redraws of unchanged data skip the calculation.
void CalcWhenStale(JxRepository& repository, int32_t field, int16_t selection) {
    jxDataField& f = *repository.Fields()->Item(vb::Variant(field));
    if (SelectionOf(f, selection).Statistics()->StatsInvalid())
        repository.CalcStatistics(static_cast<int16_t>(field), selection);
}

// The limits each axis draws, in drawing order, with the captions of a fixed and of a calculated one.
struct AxisLimit {
    LimitName limit;
    jxLimitNameConstants fixedCaption;
    jxDataStatTypeConstants calculatedCaption;
};
// Both axes and the measuring of the left margin walk this table, so an entry added here affects
// all three.
constexpr AxisLimit kAxisLimits[] = {
    {LimitName::USL, LNC_USL, DST_CALCUSL}, {LimitName::UCL, LNC_UCL, DST_CALCUCL},
    {LimitName::TGT, LNC_TGT, DST_AVERAGE}, {LimitName::LCL, LNC_LCL, DST_CALCLCL},
    {LimitName::LSL, LNC_LSL, DST_CALCLSL},
};
}  // namespace

jxDataField& ScatterPlot::Field(int32_t index) const {
    return *repository_->Fields()->Item(vb::Variant(index));
}

// The counts are taken per field, so both can be above zero while no single record holds both
// values. PairCovariance then answers with the null value.
bool ScatterPlot::BothHaveValues() const {
    auto count = [&](int32_t field) {
        return StatisticValue(SelectionOf(Field(field), SelectionIndex_), DST_NUMPOINTS);
    };
    return count(yField_) > 0 && count(xField_) > 0;
}

void ScatterPlot::Refresh() {
    Cls();
    // Reset together with the cleared picture, also when one of the returns below ends the redraw
    // early.
    highlightX_ = highlightY_ = 0;
    if (!repository_) return;
    JxRepository& repository = *repository_;
    const int32_t fieldCount = repository.Fields()->Count();
    // Field numbers count from 1. With 2 fields, a number of 0 or 3 leaves the chart blank and
    // raises no error.
    if (xField_ < 1 || xField_ > fieldCount || yField_ < 1 || yField_ > fieldCount) return;
    // The adopted colours stay in the member, so a later change of repository keeps them until
    // setChartColors replaces them.
    if (!chartColors_) chartColors_ = repository.ApplicationColors();
    SetTibIndexes(repository_, SelectionIndex_);
    // Selection 1 is brought up to date whatever SelectionIndex_ is, because FieldScale takes its
    // extremes and control limits from it.
    CalcWhenStale(repository, xField_, 1);
    CalcWhenStale(repository, yField_, 1);
    CalcWhenStale(repository, xField_, SelectionIndex_);
    CalcWhenStale(repository, yField_, SelectionIndex_);
    // Cleared for a chart without values in both fields, where CalcCC is not called but
    // DrawStatistics still runs: dblR_ 0 then reads "-0.0%", not the result of an earlier chart.
    dblR_ = dblT_ = m_ = b_ = se_ = covariance_ = 0;
    bHighlight_ = false;
    valuesRead_ = false;
    // Has to run before SetChartRectangle, FieldScale and the axes, which all use the limits
    // chosen here.
    ChooseLimits();
    const bool paired = BothHaveValues();
    if (paired) {
        // The results come back through the last arguments. bHighlight_ decides further down
        // whether the bands are drawn and whether the first statistics text gets a coloured
        // background.
        repository.CalcCC(xField_, yField_, SelectionIndex_, dblR_, dblT_, bHighlight_, m_, b_, se_);
        covariance_ = CalcCovariance();
    }
    // A printing pass brings its own target, so only a screen redraw points drawDC_ back at the
    // widget.
    if (!printing_) {
        drawDC_ = &OwnSurface();
        // Outline squares and triangles show the chart beneath them.
        DC().SelectBrush(Brush::HollowBrush());
    }
    // Text is measured on the current DC, so the drawing target must be settled first.
    SetChartRectangle();
    FieldScale(xField_, xLimits_, xCalcLimits_, xScaleMax_, xScaleMin_);
    DrawXAxis();
    FieldScale(yField_, yLimits_, yCalcLimits_, yScaleMax_, yScaleMin_);
    DrawYAxis();
    if (paired) {
        // The bands go down before the points, whose markers they would otherwise cover.
        if (bHighlight_) DrawCorrelationLines();
        PlotPoints();
    }
    DrawStatistics();
    DrawXTitle();
    DrawYTitle();
    // Drawn last, so that the frame lies over the ends of the limit lines and the edges of the
    // bands.
    DrawRectangle(DC(), chartLeft_, chartTop_, chartRight_, chartBottom_, kBlack, false, PS_SOLID, 1);
}

void ScatterPlot::ChooseLimits() {
    auto choose = [&](int32_t index, jxChartLimitsPtr& limits, jxChartLimitsPtr& calcLimits) {
        jxDataField& field = Field(index);
        jxSelection& selection = SelectionOf(field, SelectionIndex_);
        // An XBar field uses one object in both roles, so its fixed and calculated limits come
        // from the same control chart limits. Any other field pairs its own limits with the
        // calculated ones of the chosen selection.
        if (field.CalculationType() == jxCalcTypeXBar) {
            limits = calcLimits = selection.ControlChartLimits();
            return;
        }
        limits = field.Limits();
        calcLimits = selection.CalculatedLimits();
    };
    choose(xField_, xLimits_, xCalcLimits_);
    choose(yField_, yLimits_, yCalcLimits_);
}

void ScatterPlot::SetChartRectangle() {
    const DrawingScale& scale = Scale();
    const double h = GetTextHeight(DC(), "M");
    xBandWidth_ = 0;
    if (BandLabelType_ == BLT_STRINGS)
        xBandWidth_ = GetBandLabelWidth(DC(), repository_, xField_, false);
    else if (BandLabelType_ != BLT_NONE)
        xBandWidth_ = GetBandValueWidth(DC(), repository_, xField_, false);
    // The y captions are drawn whatever the label type, left of the plot: the left margin holds them.
    yBandWidth_ = 0;
    for (const AxisLine& line : AxisLines(yField_, *yLimits_, *yCalcLimits_))
        yBandWidth_ = std::max<double>(yBandWidth_, GetTextWidth(DC(), line.caption));
    // The two text heights taken off the bottom hold the two statistics lines. For a scale of 250
    // by 192 starting at 0, a text height of 13, y captions 30 wide and no x labels, the rectangle
    // runs from left 32, top 15 to right 235, bottom 164.
    chartLeft_ = ToPixel(scale.ScaleLeft() + yBandWidth_ + 2);
    chartTop_ = ToPixel(scale.ScaleTop() + (h + 2));
    chartRight_ = ToPixel(scale.ScaleWidth() - 2 - h);
    chartBottom_ = ToPixel(scale.ScaleHeight() - 2 - xBandWidth_ - 2 * h);
}

// Works out scaleMax and scaleMin for one field, and has to run before that field's axis is drawn.
// For an XBar field the extremes are scanned from the cells of the first range, since the limits
// come from a control chart; for other fields they come from the statistics of selection 1.
void ScatterPlot::FieldScale(int32_t fieldIndex, const jxChartLimitsPtr& limits,
                             const jxChartLimitsPtr& calcLimits, double& scaleMax, double& scaleMin) {
    JxRepository& repository = *repository_;
    const jxDataFieldPtr field = repository.Fields()->Item(vb::Variant(fieldIndex));
    jxSelection& first = SelectionOf(*field, 1);
    const double nullValue = repository.NullValue();
    double maxValue = 0, minValue = 0, ucl = 0, lcl = 0;
    if (field->CalculationType() == jxCalcTypeXBar) {
        // The scan needs a null value below the data whose magnitude lies above it. If it were
        // -1000, the seeds would be -1000 and 1000, and the values 12 and 15 would bring them to a
        // maximum of 15 and a minimum of 12.
        maxValue = nullValue;
        minValue = std::fabs(nullValue);
        const jxTibSelectionPtr range = repository.TibSelections()->Item(vb::Variant(1));
        DataValueType cell;
        for (int32_t i = range->StartIndex(); i <= range->EndIndex(); ++i) {
            repository.GetValue(i, fieldIndex, cell);
            if (cell.Value.IsEmpty() || !vb::IsNumeric(cell.Value)) continue;
            const double v = vb::CDbl(cell.Value);
            maxValue = std::max(maxValue, v);
            minValue = std::min(minValue, v);
        }
        const jxChartLimits& own = *field->Limits();
        const jxChartLimits& chart = *first.ControlChartLimits();
        auto limit = [&](LimitName name) {
            // A limit left blank on the field counts as absent, even when the control chart holds
            // a value for it.
            return LimitTypeOf(own, name) == JXLT_BLANK ? SharedNullValue() : ChosenLimit(own, chart, name);
        };
        ucl = limit(LimitName::UCL);
        lcl = limit(LimitName::LCL);
    } else {
        // Missing statistics hold the repository's null value, whatever a control chart left shared;
        // a missing spread widens nothing.
        auto statistic = [&](jxDataStatTypeConstants code, double fallback) {
            const double v = StatisticValue(first, code);
            return v == nullValue ? fallback : v;
        };
        // Without a calculated extreme, the field's own maximum and minimum take its place.
        maxValue = statistic(DST_MAXVALUE, field->MaximumValue());
        minValue = statistic(DST_MINVALUE, field->MinimumValue());
        ucl = statistic(DST_CALCUCL, SharedNullValue());
        lcl = statistic(DST_CALCLCL, SharedNullValue());
    }
    GetScaleMaxMin(field, limits, calcLimits, ucl, lcl, maxValue, minValue, scaleMax, scaleMin);
}

// Lists the limit lines of one axis with value and caption. SetChartRectangle measures the same
// list that DrawYAxis draws, so the left margin fits the captions that appear.
std::vector<ScatterPlot::AxisLine> ScatterPlot::AxisLines(int32_t fieldIndex, const jxChartLimits& limits,
                                                          const jxChartLimits& calcLimits) const {
    JxRepository& repository = *repository_;
    const bool targetFromCalculation = Field(fieldIndex).TargetMethod() == jxTargetBasedOnCalc;
    std::vector<AxisLine> lines;
    for (const AxisLimit& a : kAxisLimits) {
        const JxLimitType type = LimitTypeOf(limits, a.limit);
        if (type == JXLT_BLANK) continue;
        double value = ChosenLimit(limits, calcLimits, a.limit);
        // Such a target moves to the calculated value but keeps its fixed caption: fixed at 10
        // with a calculated 12, the line stands at 12 under the LNC_TGT caption.
        if (a.limit == LimitName::TGT && type == JXLT_FIXED && targetFromCalculation)
            value = calcLimits.TGT();
        // A limit without a value gives no line, so the list may be empty.
        if (value == repository.NullValue()) continue;
        lines.push_back({value, type == JXLT_FIXED
                                    ? repository.LimitProps()->Item(a.fixedCaption)->Caption()
                                    : repository.StatProps()->Item(a.calculatedCaption)->Abbreviation()});
    }
    return lines;
}

void ScatterPlot::DrawXAxis() {
    DrawingStep(DC(), kScatterPlotSource, kXAxisError, true, [&] {
        const double ratio = GetScaleRatio(chartRight_, chartLeft_, xScaleMax_, xScaleMin_);
        const auto left = static_cast<float>(chartLeft_), top = static_cast<float>(chartTop_),
                   bottom = static_cast<float>(chartBottom_ + 1);
        const float h2 = static_cast<float>(GetTextHeight(DC(), "M")) / 2;
        for (const AxisLine& line : AxisLines(xField_, *xLimits_, *xCalcLimits_)) {
            // Stays empty for BLT_NONE; the limit line is drawn all the same.
            std::string label;
            if (BandLabelType_ == BLT_STRINGS)
                label = line.caption;
            else if (BandLabelType_ != BLT_NONE)
                label = vb::CStr(vb::Variant(line.value));
            const auto x = static_cast<float>(GetScalePosition(ratio, line.value, xScaleMin_, left));
            DrawLine(DC(), ToPixel(x), ToPixel(top), ToPixel(x), ToPixel(bottom), LineWidth_, kAxisColour,
                     PS_SOLID);
            // The turned text runs along the line, and half a text height centres it there.
            DrawRotatedText(DC(), x + h2, bottom, label, 270);
        }
    });
}

void ScatterPlot::DrawYAxis() {
    DrawingStep(DC(), kScatterPlotSource, kYAxisError, true, [&] {
        // The bottom stands where the x axis passes its left edge: pixel rows grow downward, and
        // the smallest value belongs at the bottom.
        const double ratio = GetScaleRatio(chartTop_, chartBottom_, yScaleMax_, yScaleMin_);
        const auto bottom = static_cast<float>(chartBottom_);
        const float h2 = static_cast<float>(GetTextHeight(DC(), "M")) / 2;
        for (const AxisLine& line : AxisLines(yField_, *yLimits_, *yCalcLimits_)) {
            const auto y = static_cast<float>(GetScalePosition(ratio, line.value, yScaleMin_, bottom));
            // Right-aligned against the plot: with chartLeft_ at 32, a caption 30 wide starts at
            // 2.
            const int32_t x = chartLeft_ - GetTextWidth(DC(), line.caption);
            DrawRotatedText(DC(), static_cast<float>(x), y - h2, line.caption, 0);
            DrawLine(DC(), chartLeft_, ToPixel(y), chartRight_, ToPixel(y), LineWidth_, kAxisColour,
                     PS_SOLID);
        }
    });
}

}  // namespace jxcharts::qt
