// Refresh: the chart rectangle, the z scale, the colour bands at the fixed z limits with the
// target line, the confidence labels, the bars with their count axis, the goal line and the frame.
#include <algorithm>

#include "charts/chart_module/BandWidths.h"
#include "charts/chart_module/ChartErrors.h"
#include "charts/chart_module/ChartLayoutValues.h"
#include "charts/chart_module/Drawing.h"
#include "charts/chart_module/LimitZones.h"
#include "charts/chart_module/MarginLabel.h"
#include "charts/chart_module/Scale.h"
#include "charts/chart_module/TextMeasure.h"
#include "charts/forecasthg/CountAxis.h"
#include "charts/forecasthg/qt/ForecastHG.h"
#include "charts/histogram/HistogramTexts.h"
#include "platform/vb/Conversions.h"

namespace jxcharts::qt {

using namespace jxrep;

namespace {
constexpr std::string_view kHistogramStatisticsError =
    "An error occurred while calculating histogram statistics.";
constexpr std::string_view kGoalLabel = "Goal";

struct ConfidenceLabel {
    LimitName limit;
    std::string_view text;
};
// Only these three of the seven limits get a text in the margin; the warning and specification
// limits show as colour bands alone.
constexpr ConfidenceLabel kConfidenceLabels[] = {
    {LimitName::UCL, "UCI"}, {LimitName::LCL, "LCI"}, {LimitName::TGT, "Y"}};

// Paired by position with LimitShares::Above, which CalculateZShares fills by the numeric value of
// LimitName. Names and enumeration must keep the same order, here and in the list below, or a
// change would be announced under the wrong property.
constexpr const char* kAboveNames[] = {"PercentAboveUSL", "PercentAboveUCL", "PercentAboveUWL",
                                       "PercentAboveTGT", "PercentAboveLWL", "PercentAboveLCL",
                                       "PercentAboveLSL"};
constexpr const char* kBelowNames[] = {"PercentBelowUSL", "PercentBelowUCL", "PercentBelowUWL",
                                       "PercentBelowTGT", "PercentBelowLWL", "PercentBelowLCL",
                                       "PercentBelowLSL"};

void CalcWhenStale(JxRepository& repository, jxDataField& field, int32_t fieldIndex, int16_t selection) {
    if (field.Selections()->ItemRef(vb::Variant(selection)).Statistics()->StatsInvalid())
        repository.CalcStatistics(static_cast<int16_t>(fieldIndex), selection);
}
}  // namespace

// Runs from data to picture: statistics, rectangle, trend, z scale, then bands, labels, bars, goal
// line and frame. Without a repository, a valid field index or a numeric field it stops with the
// surface cleared. The frame comes last so that bands and bars do not cover it.
void ForecastHG::Refresh() {
    Cls();
    if (!repository_) return;
    JxRepository& repository = *repository_;
    if (DataFieldIndex_ < 1 || DataFieldIndex_ > repository.Fields()->Count()) return;
    dataField_ = repository.Fields()->Item(vb::Variant(DataFieldIndex_));
    if (!IsNumericField(dataField_->FieldType())) return;
    // The cleared surface shows neither cursor line nor highlighted bar, so the record of both is
    // dropped with it.
    cursorY_ = 0;
    highlightedRecord_ = 0;
    if (!chartColors_) chartColors_ = repository.ApplicationColors();
    SetTibIndexes(repository_, 2);
    // Selection 2 has to be up to date before its calculated limits are fetched further down.
    CalcWhenStale(repository, *dataField_, DataFieldIndex_, 1);
    CalcWhenStale(repository, *dataField_, DataFieldIndex_, 2);
    if (!printing_) drawDC_ = &OwnSurface();
    SetChartRectangle();
    // The fit must precede ZScale, which converts both values and limits with it, and the ratio
    // needs the scale as well as the rectangle set just before.
    fit_ = FitTrend(repository, DataFieldIndex_, ForecastType_);
    ZScale(repository, DataFieldIndex_, fit_, scaleMax_, scaleMin_);
    const auto ratio = static_cast<float>(GetScaleRatio(chartTop_, chartBottom_, scaleMax_, scaleMin_));
    calculatedLimits_ = dataField_->Selections()->ItemRef(vb::Variant(2)).CalculatedLimits();
    zLimits_ = FixedZLimits();
    DrawColorBands(ratio);
    // Record 0 stands for the last record. In an empty repository it remains 0, and DrawGoalLine
    // then draws nothing.
    if (CurrentRecord_ == 0) CurrentRecord_ = repository.RecordCount();
    DrawConfidenceLabels();
    std::vector<double> zValues;
    // When the count stops early, the percentages of the previous drawing stay as they are and no
    // change is announced.
    if (DrawUserBars(ratio, zValues)) {
        LimitShares shares;
        AsStep(kHistogramStatisticsError, kForecastHGSource,
               [&] { CalculateZShares(zValues, *zLimits_, shares); });
        SetPercentages(shares);
    }
    DrawGoalLine();
    DrawRectangle(DC(), chartLeft_, chartTop_, chartRight_, chartBottom_, kBlack, false, PS_SOLID, 1);
}

void ForecastHG::SetPercentages(const LimitShares& shares) {
    // Each share is a property of its own that the container hears about.
    for (size_t i = 0; i < std::size(kAboveNames); ++i) {
        // Stored before the announcement, so that a listener reading the property gets the new
        // share.
        shares_.Above[i] = shares.Above[i];
        PropertyChanged(kAboveNames[i]);
    }
    for (size_t i = 0; i < std::size(kBelowNames); ++i) {
        shares_.Below[i] = shares.Below[i];
        PropertyChanged(kBelowNames[i]);
    }
}

// Leaves room for the markers above, the labels at the right and the count axis below. With a
// scale width of 400 and labels 40 wide, the right edge is 400 - 2 - 42 = 356. The two offsets are
// also written to the shared layout values, not kept in this chart alone.
void ForecastHG::SetChartRectangle() {
    DrawingStep(DC(), kForecastHGSource, kChartRectangleError, true, [&] {
        ChartLayoutValues& shared = SharedLayoutValues();
        shared.TopOffset = static_cast<float>(shared.TibHeight + 2);
        float labels = 0;
        // Without band labels the width stays 0, and only the small fixed gaps remain at the
        // right.
        if (BandLabelType_ == BLT_STRINGS)
            labels = GetBandLabelWidth(DC(), repository_, DataFieldIndex_, false);
        else if (BandLabelType_ != BLT_NONE)
            labels = GetBandValueWidth(DC(), repository_, DataFieldIndex_, false);
        // One and a half text lines hold the count axis: its ticks reach half a line down, and the
        // number of the largest count stands below them.
        shared.BottomOffset = 1.5f * static_cast<float>(GetTextHeight(DC(), "M"));
        const DrawingScale& scale = Scale();
        chartLeft_ = ToPixel(scale.ScaleLeft() + 2.0f);
        chartTop_ = ToPixel(scale.ScaleTop() + shared.TopOffset);
        chartRight_ = ToPixel(scale.ScaleWidth() - 2.0f - (labels + 2.0f));
        chartBottom_ = ToPixel(scale.ScaleHeight() - 2.0f - shared.BottomOffset);
    });
}

// Each zone is filled from its limit to the top or bottom edge of the chart, not just to the next
// limit. Outer zones therefore have to follow inner ones in kLimitZones, since each covers the
// outer part of the one before. The target line is drawn after all zones for the same reason.
void ForecastHG::DrawColorBands(double Ratio) {
    UnnumberedDrawingStep(DC(), kColorBandsSource, kColorBandsError, [&] {
        // The repository may have no colours to give, in which case Refresh leaves chartColors_
        // empty; this turns that into an error before it is dereferenced.
        if (!chartColors_) throw vb::Error(vb::err::ObjectVariableNotSet);
        const jxChartColors& colors = *chartColors_;
        DC().SaveState();
        // Fills and the line are held inside the rectangle, so the margins keep their background
        // for the labels.
        DC().SetClipRect({chartLeft_, chartTop_, chartRight_, chartBottom_});
        for (const LimitZone& zone : kLimitZones) {
            const double v = LimitValue(*zLimits_, zone.limit);
            if (v == repository_->NullValue()) continue;
            DrawRectangle(DC(), chartLeft_, ToPixel(Position(Ratio, v)), chartRight_,
                          zone.upper ? chartTop_ : chartBottom_, (colors.*zone.colour)(), true);
        }
        const int32_t target = std::clamp(ToPixel(Position(Ratio, zLimits_->TGT())), chartTop_, chartBottom_);
        DrawLine(DC(), chartLeft_, target, chartRight_, target, LineWidth_, colors.TargetLineColor(),
                 PS_SOLID);
        DC().RestoreState();
    });
}

void ForecastHG::DrawConfidenceLabels() {
    const double ratio = GetScaleRatio(chartTop_, chartBottom_, scaleMax_, scaleMin_);
    DC().SaveState();
    // The clip begins one pixel right of the frame, so that a label cannot run into the chart or
    // past its top and bottom.
    DC().SetClipRect({chartRight_ + 1, chartTop_, ToPixel(Scale().ScaleWidth()), chartBottom_});
    // With a scale of -5..5 over 200 pixels, one z unit takes 20 pixels, so the label of the upper
    // limit at 3 stands 40 pixels below the top.
    for (const ConfidenceLabel& label : kConfidenceLabels)
        if (LimitTypeOf(*zLimits_, label.limit) == JXLT_FIXED)
            DrawMarginLabel(DC(), label.text, chartRight_ + 1,
                            ToPixel(Position(ratio, LimitValue(*zLimits_, label.limit))));
    DC().RestoreState();
}

// Counts the z values into classes_, which stays behind for finding a record's bar later, and
// draws one horizontal bar per class. An error inside the step restores the surface and is raised
// again as a user bar error.
bool ForecastHG::DrawUserBars(double Ratio, std::vector<double>& zValues) {
    bool counted = false;
    RestoringOnError(
        DC(),
        [&] {
            counted =
                ClassZValues(*repository_, DataFieldIndex_, fit_, scaleMin_, scaleMax_, classes_, zValues);
            // Nothing has been drawn at this point, and MaxFrequency_ still holds the value of the
            // last successful count.
            if (!counted) return;
            MaxFrequency_ = classes_.MaxFrequency;
            // Bars start 7.5 percent of the width in from the left edge: 30 pixels in a chart 400
            // wide.
            const int32_t barLeft =
                chartLeft_ + static_cast<int16_t>(ToPixel((chartRight_ - chartLeft_) * 0.075));
            // The width of one count in pixels. The bars and the count axis both use it, which is
            // what makes the ticks match the bar lengths.
            const double step = GetPointSpacing(static_cast<float>(barLeft),
                                                static_cast<float>(chartRight_ - barLeft), MaxFrequency_ + 1);
            if (!chartColors_) throw vb::Error(vb::err::ObjectVariableNotSet);
            const jxChartColors& colors = *chartColors_;
            DC().SaveState();
            DC().SetClipRect({chartLeft_, chartTop_, chartRight_, chartBottom_});
            // Classes count from 1, and class k lies between edges k and k + 1, so 15 bars use
            // edges 1 to 16. The upper edge gives the top of the bar because pixels grow downward.
            for (int16_t k = 1; k <= classes_.BarCount; ++k) {
                const int32_t top = ToPixel(Position(Ratio, classes_.BarEdges[k + 1]));
                const int32_t bottom = ToPixel(Position(Ratio, classes_.BarEdges[k]));
                const int32_t right = ToPixel(barLeft + step * classes_.PrimaryFrequencies[k]);
                // The fill comes first and the outline second, so that the outline stays visible.
                DrawRectangle(DC(), barLeft, top, right, bottom, colors.ChartLineColor(), true);
                DrawRectangle(DC(), barLeft, top, right, bottom, colors.ChartPointColor(), false);
            }
            // The clip must be lifted before the count axis is drawn, because the axis lies below
            // the chart's bottom edge and would be cut off.
            DC().RestoreState();
            DrawCountAxis(DC(), barLeft, step, MaxFrequency_, chartBottom_, LineWidth_);
        },
        [&](const vb::Error& e) { RaiseStepError(kUserBarsError, kForecastHGSource, e); });
    return counted;
}

// The goal is given in the field's units and turned into a z value at the current record, so with
// a sloping trend the same goal moves when CurrentRecord_ changes. A record outside the repository
// draws nothing.
void ForecastHG::DrawGoalLine() {
    JxRepository& repository = *repository_;
    if (CurrentRecord_ == 0 || CurrentRecord_ > repository.RecordCount()) return;
    const double z = fit_.Z(CurrentRecord_, Goal_);
    const int32_t y = ToPixel(Position(GetScaleRatio(chartTop_, chartBottom_, scaleMax_, scaleMin_), z));
    // Strictly inside the chart only: on or beyond the frame, both line and label are left out
    // rather than moved to the edge.
    if (!(chartTop_ < y && y < chartBottom_)) return;
    // The line takes its colour from the repository's colours, not from chartColors_, so it needs
    // them even when the chart has a set of its own.
    if (!repository.ApplicationColors()) throw vb::Error(vb::err::ObjectVariableNotSet);
    DrawLine(DC(), chartLeft_, y, chartRight_, y, 1, repository.ApplicationColors()->StatHighlightColor(),
             PS_DOT);
    DrawMarginLabel(DC(), kGoalLabel, chartRight_, y);
}

}  // namespace jxcharts::qt
