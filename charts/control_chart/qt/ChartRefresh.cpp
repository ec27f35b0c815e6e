// Refresh: which field and limit sets to show, the statistics that are out of date, the layout,
// the vertical scale over the data sets, and the drawing steps in their order.
#include <cmath>

#include "charts/chart_module/BandWidths.h"
#include "charts/chart_module/ChartTrace.h"
#include "charts/chart_module/Drawing.h"
#include "charts/chart_module/FadedColors.h"
#include "charts/chart_module/LimitChoice.h"
#include "charts/chart_module/Scale.h"
#include "charts/chart_module/SharedNullValue.h"
#include "charts/chart_module/TextMeasure.h"
#include "charts/control_chart/qt/ControlChart.h"
#include "platform/vb/Conversions.h"

namespace jxcharts::qt {

using namespace jxrep;

namespace {
// Data sets with an index outside 1 to Fields()->Count(), or hidden ones, take no part in the
// statistics or the scale. With 5 fields, indexes 0 and 6 are both turned away. Both loops over
// dataSets_ call this before they look the field up, which keeps Fields()->Item within its range.
bool Drawable(const ChartDataSet& dataSet, JxRepository& repository) {
    return dataSet.DataFieldIndex() >= 1 && dataSet.DataFieldIndex() <= repository.Fields()->Count() &&
           dataSet.Visible();
}

// The result can be the null value when the statistic has none; a caller has to test for that
// before comparing it with data.
double StatisticOf(jxSelection& selection, jxDataStatTypeConstants code) {
    return vb::CDbl(selection.Statistics()->Item(code)->Value());
}
}  // namespace

// Reads chartField_, so PrepareChart must have chosen the field first. Subgroup-average fields
// carry their limits in a separate set, and the bands have to come from that one.
jxChartLimitsPtr ControlChart::SelectionLimitSet(int32_t selection) const {
    jxSelection& s = chartField_->Selections()->ItemRef(vb::Variant(selection));
    return chartField_->CalculationType() == jxCalcTypeXBar ? s.ControlChartLimits() : s.CalculatedLimits();
}

// The surface is cleared before anything is checked, so a missing repository, a bad field index or
// a field that is not numeric leaves a blank chart and not the previous one.
void ControlChart::Refresh() {
    Cls();
    if (!PrepareChart()) return;
    DrawChart();
}

bool ControlChart::PrepareChart() {
    if (!repository_) return false;
    JxRepository& repository = *repository_;
    if (DataFieldIndex_ < 1 || DataFieldIndex_ > repository.Fields()->Count()) return false;

    RefreshNavigation(DataFieldIndex_);
    // Taken anew on each run because ComputeScale and the range chart test compare against it; the
    // shared copy must match before statistics and limits are worked out.
    nullValue_ = repository.NullValue();
    SetSharedNullValue(nullValue_);
    chartField_ = repository.Fields()->Item(vb::Variant(DataFieldIndex_));
    if (!IsNumericField(chartField_->FieldType())) return false;
    // Colours already held are kept; the repository is asked only while there are none.
    if (!chartColors_) chartColors_ = repository.ApplicationColors();
    // A repository without colours of its own is drawn in the standard ones.
    if (!chartColors_) chartColors_ = std::make_shared<jxChartColors>();
    SetTibIndexes(repository_, static_cast<int16_t>(selectionIndex_));
    // Must follow the fallback above, since the faded set is derived from chartColors_ and the
    // pointer is dereferenced here.
    SetFadedColors(*chartColors_, fadedColors_);

    // The data sets come first because the statistics loop walks them, and the limit sets come
    // last so that they are picked after stale statistics have been recalculated.
    EnsureOwnDataSet(DataFieldIndex_);
    CalculateStatistics();
    ChooseLimitSets();
    return true;
}

void ControlChart::PlaceChildren() {
    // While printing, drawDC_ keeps the target it already has. On screen it is set before
    // SetChartLayout, which measures text through DC().
    if (!printing_) drawDC_ = &OwnSurface();
    SetChartLayout();
    if (!printing_) {
        // The bar's place is read from the new layout, so this follows SetChartLayout. A second
        // annotated field shown at the top takes the other half of the width.
        const bool annotationBeside = repository_->AnnotatedField2() != 0 && ShowAnnotationTop_;
        const int width = annotationBeside ? ToPixel(Scale().ScaleWidth() / 2) : ChartRight() - ChartLeft();
        // A control narrower than its margins can have its right edge left of its left edge: 30 -
        // 40 gives -10, which becomes a width of 0.
        navigation_->setGeometry(ChartLeft(), ToPixel(Scale().ScaleTop()), std::max(0, width),
                                 navigation_->height());
    }
    SetTibLocations();
}

// Needs a PrepareChart that returned true: the field, colours and limit sets are dereferenced
// without further tests. Later steps paint over earlier ones, so bands come first, then their
// values, the points and the frame.
void ControlChart::DrawChart() {
    JxRepository& repository = *repository_;
    PlaceChildren();
    if (tibsVisible_) DrawTibTicks(LineWidth_);
    fieldLimits_ = chartField_->CalculationType() == jxCalcTypeXBar ? SelectionLimitSet(selectionIndex_)
                                                                    : chartField_->Limits();

    ComputeScale();
    DebugPrint("ControlChart", "Refresh",
               vb::Variant("ScaleMax:" + vb::CStr(vb::Variant(scaleMax_)) +
                           ", ScaleMin:" + vb::CStr(vb::Variant(scaleMin_))));
    // Bands, band values and points all use this one ratio together with scaleMin_, so nothing
    // that depends on the scale may be drawn before it.
    scaleRatio_ = GetScaleRatio(ChartTop(), ChartBottom(), scaleMax_, scaleMin_);

    // The faded bands come from selection 1 and run one position past each end of the records: 0
    // to 21 for 20 records.
    if (!MultiLine_ && ShowColorBands_)
        DrawFadedBands(scaleRatio_, 0, repository.RecordCount() + 1, scaleMin_, *fadedColors_, *baseLimits_);
    // Compare mode draws the bands of selections 3 and 4 and labels the base limits; otherwise the
    // active selection supplies both bands and labels.
    if (repository.Compare()) {
        if (ShowColorBands_) {
            DrawColorBands(3, scaleRatio_, scaleMin_, *chartColors_, *selectionLimits_);
            DrawColorBands(4, scaleRatio_, scaleMin_, *chartColors_, *compareLimits_);
        }
        DrawBandValues(scaleRatio_, scaleMin_, *baseLimits_);
    } else {
        if (ShowColorBands_)
            DrawColorBands(static_cast<int16_t>(selectionIndex_), scaleRatio_, scaleMin_, *chartColors_,
                           *selectionLimits_);
        DrawBandValues(scaleRatio_, scaleMin_, *selectionLimits_);
    }
    PlotPoints();
    DrawRectangle(DC(), ChartLeft(), ChartTop(), ChartRight(), ChartBottom(), kBlack, false, PS_SOLID, 1);

    if (ShowRangeChart_) {
        LoadRangeValues();
        // A rangeMax_ still at the null value means there are no ranges to plot, and only the
        // empty frame below is drawn.
        if (rangeMax_ != nullValue_) {
            DrawRangeChart();
            PlotRangePoints();
        }
        DrawRectangle(DC(), layout_.RangeLeft, layout_.RangeTop, layout_.RangeRight, layout_.RangeBottom,
                      kBlack, false, PS_SOLID, 1);
    }
    // Tick marks win over the axis bar when both are switched on, as SetChartLayout also decides
    // when it reserves the bottom margin.
    if (ShowTickMarks_)
        DrawTickMarks();
    else if (ShowAxisBar_)
        DrawAxisBars(selectionIndex_);

    // The page shows the chart without the cursor bar; the screen keeps its cursor.
    if (!printing_) KeepPrintPicture([this] { DrawLabels(); });
    cursorVisible_ = false;
    // -1 tells MoveCursor that no bar stands on the fresh drawing, so it skips its step for the
    // old position.
    cursorX_ = -1;
    if (currentRecord_ >= 1 && currentRecord_ <= repository.RecordCount()) {
        const Rect chart{ChartLeft(), ChartTop(), ChartRight(), ChartBottom()};
        MoveCursor(GetIndexPosition(currentRecord_, repository.RecordCount(), 5, chart), false);
    }
    DrawLabels();
}

void ControlChart::DrawLabels() {
    DrawCaption();
    if (chartField_->CalculationType() == jxCalcTypeXBar) DrawXBarLabel(chartColors_->MethodHighlightColor());
}

void ControlChart::CalculateStatistics() {
    JxRepository& repository = *repository_;
    // Selection 1 is in the list whatever is active, because baseLimits_ and ComputeScale read it.
    // With selectionIndex_ 2 the list is {1, 2}, and {1, 2, 3, 4} in compare mode.
    std::vector<int16_t> selections = {1, static_cast<int16_t>(selectionIndex_)};
    if (repository.Compare()) selections.insert(selections.end(), {3, 4});
    for (const ChartDataSetPtr& dataSet : *dataSets_) {
        if (!Drawable(*dataSet, repository)) continue;
        const auto index = static_cast<int16_t>(dataSet->DataFieldIndex());
        const jxDataFieldPtr field = repository.Fields()->Item(vb::Variant(dataSet->DataFieldIndex()));
        for (int16_t s : selections) {
            // Only selections marked out of date are recalculated, which keeps a Refresh after a
            // mere change of style cheap.
            if (!field->Selections()->ItemRef(vb::Variant(s)).Statistics()->StatsInvalid()) continue;
            repository.CalcStatistics(index, s);
            // An empty repository has no record ranges to take range statistics over.
            if (ShowRangeChart_ && repository.RecordCount() > 0) repository.CalcRangeStats(index, s);
        }
    }
}

// Outside compare mode compareLimits_ is not touched and may hold an earlier set; DrawChart reads
// it only when Compare() is true.
void ControlChart::ChooseLimitSets() {
    baseLimits_ = SelectionLimitSet(1);
    if (repository_->Compare()) {
        selectionLimits_ = SelectionLimitSet(3);
        compareLimits_ = SelectionLimitSet(4);
    } else {
        selectionLimits_ = SelectionLimitSet(selectionIndex_);
    }
}

void ControlChart::ComputeScale() {
    JxRepository& repository = *repository_;
    // The search starts with maximum and minimum swapped, so the first real value replaces both.
    // This relies on a null value that is negative and larger in size than any data.
    scaleMax_ = nullValue_;
    scaleMin_ = std::fabs(nullValue_);
    for (const ChartDataSetPtr& dataSet : *dataSets_) {
        if (!Drawable(*dataSet, repository)) continue;
        const jxDataFieldPtr field = repository.Fields()->Item(vb::Variant(dataSet->DataFieldIndex()));
        jxChartLimitsPtr own, calc;
        double dataMax = nullValue_, dataMin = std::fabs(nullValue_), extraHigh = nullValue_,
               extraLow = nullValue_;
        if (field->CalculationType() == jxCalcTypeXBar) {
            // For subgroup averages the limits of the active selection serve as both own and
            // calculated set, and the data extremes are found by scanning the records of marker
            // range 1, both ends included.
            own = calc = field->Selections()->ItemRef(vb::Variant(selectionIndex_)).ControlChartLimits();
            for (int32_t r = Tib(1).StartIndex(); r <= Tib(1).EndIndex(); ++r) {
                DataValueType cell;
                repository.GetValue(r, field->Index(), cell);
                if (cell.Value.IsEmpty() || !vb::IsNumeric(cell.Value)) continue;
                const double value = vb::CDbl(cell.Value);
                if (value > dataMax) dataMax = value;
                if (value < dataMin) dataMin = value;
            }
            // The limits of selection 1 are handed over as well, so the scale can take account of
            // the base bands when another selection is active.
            const jxChartLimits& first = *field->Selections()->ItemRef(vb::Variant(1)).ControlChartLimits();
            extraHigh = first.UCL();
            extraLow = first.LCL();
        } else {
            jxSelection& first = field->Selections()->ItemRef(vb::Variant(1));
            own = field->Limits();
            calc = first.CalculatedLimits();
            const double maxValue = StatisticOf(first, DST_MAXVALUE);
            const double minValue = StatisticOf(first, DST_MINVALUE);
            // A null statistic must not count as an extreme. If none was found, the field's own
            // maximum and minimum stand in for the data.
            if (maxValue != nullValue_ && maxValue > dataMax) dataMax = maxValue;
            if (minValue != nullValue_ && minValue < dataMin) dataMin = minValue;
            if (dataMax == nullValue_) dataMax = field->MaximumValue();
            if (dataMin == std::fabs(nullValue_)) dataMin = field->MinimumValue();
            // The limit's type decides its source: blank gives the null value, fixed gives the
            // field's own figure, and the other types give the calculated one. A UCL fixed at 12
            // is used as 12 even if 11.4 was calculated.
            auto extra = [&](LimitName name) {
                switch (LimitTypeOf(*own, name)) {
                    case JXLT_BLANK: return nullValue_;
                    case JXLT_FIXED: return LimitValue(*own, name);
                    default: return LimitValue(*calc, name);
                }
            };
            extraHigh = extra(LimitName::UCL);
            extraLow = extra(LimitName::LCL);
        }
        double high = 0, low = 0;
        GetScaleMaxMin(field, own, calc, extraHigh, extraLow, dataMax, dataMin, high, low);
        // All drawable sets share one vertical scale, so each can only widen it: sets scaled 2 to
        // 8 and 5 to 20 end as 2 to 20.
        if (high > scaleMax_) scaleMax_ = high;
        if (low < scaleMin_) scaleMin_ = low;
    }
}

void ControlChart::SetChartLayout() {
    LayoutInput in = FrameLayoutInput(
        ShowNavigationControl(), (repository_ && repository_->AnnotatedField2() != 0) || !Caption_.empty());
    // A custom margin overrides the label type; otherwise the margin is measured from the labels
    // or values that will be drawn in it.
    if (RightMarginType_ == JxMargin_Custom)
        in.rightMargin = RightMarginWidth_;
    else if (BandLabelType_ == BLT_NONE)
        in.rightMargin = 0;
    else if (BandLabelType_ == BLT_STRINGS)
        in.rightMargin = GetBandLabelWidth(DC(), repository_, DataFieldIndex_, ShowRangeChart_);
    else
        in.rightMargin = GetBandValueWidth(DC(), repository_, DataFieldIndex_, ShowRangeChart_);
    if (ShowTickMarks_ && repository_) {
        // Tick labels are written with this same rotated font, so their length takes up height.
        // Room for eight wide letters plus one line is kept: 80 and 16 give 96.
        const jxcharts::Font previous = DC().SelectFont(CreateRotatedFont(DC(), 0, 270));
        in.bottomMargin = static_cast<float>(GetTextWidth(DC(), "MMMMMMMM")) +
                          GetLineHeight(static_cast<float>(GetTextHeight(DC(), "M")));
        // The former font goes back before the layout is kept, or later text would come out
        // rotated.
        DC().SelectFont(previous);
    } else if (ShowAxisBar_) {
        in.bottomMargin = 6 + GetLineHeight(static_cast<float>(GetTextHeight(DC(), "M")));
    }
    in.showRangeChart = ShowRangeChart_;
    KeepLayout(in);
}

float ControlChart::GetRightMarginWidth() {
    return BandMarginWidth(BandLabelType_, DataFieldIndex_, ShowRangeChart_);
}

}  // namespace jxcharts::qt
