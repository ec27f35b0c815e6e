// Refresh: the field shown, statistics out of date, the layout, the trend of every visible data
// set, the vertical scale over data, projected limits, fixed limits and goal, and the drawing
// steps in their order.
#include <cmath>

#include "charts/chart_module/BandWidths.h"
#include "charts/chart_module/Drawing.h"
#include "charts/chart_module/FadedColors.h"
#include "charts/chart_module/LimitChoice.h"
#include "charts/chart_module/Scale.h"
#include "charts/chart_module/TextMeasure.h"
#include "charts/forecast/qt/Forecast.h"
#include "platform/vb/Conversions.h"

namespace jxcharts::qt {

using namespace jxrep;

namespace {
// In this file the text only serves to measure the right margin, so that the goal's label fits
// even where the band labels are narrower.
constexpr std::string_view kGoalCaption = "Goal";

// Field indexes count from 1, so 0 means that the data set shows no field. The range is tested
// before a caller looks the field up.
bool Drawable(const ChartDataSet& dataSet, JxRepository& repository) {
    return dataSet.DataFieldIndex() >= 1 && dataSet.DataFieldIndex() <= repository.Fields()->Count() &&
           dataSet.Visible();
}

// Statistics come as variants and are converted to double here. A missing statistic is recognised
// by the caller, which compares the result with the repository's null value.
double StatisticOf(jxDataField& field, int32_t selection, jxDataStatTypeConstants code) {
    return vb::CDbl(field.Selections()->ItemRef(vb::Variant(selection)).Statistics()->Item(code)->Value());
}
}  // namespace

// Needs a repository and a DataFieldIndex_ within its fields. Refresh tests both before the first
// call, and the drawing steps rely on that.
jxDataField& Forecast::ChartField() const {
    return *repository_->Fields()->Item(vb::Variant(DataFieldIndex_));
}

// When comparing, two spans are given, ranges 3 and 4, so records between them fall outside both;
// otherwise range 2 is the single span. With range 3 at 1..20 and range 4 at 31..50, records 21 to
// 30 belong to neither.
RecordColorRule Forecast::ColorRule() const {
    RecordColorRule rule;
    rule.recordCount = repository_->RecordCount();
    for (int32_t n : repository_->Compare() ? std::vector<int32_t>{3, 4} : std::vector<int32_t>{2})
        rule.spans.push_back({Tib(n).StartIndex(), Tib(n).EndIndex()});
    return rule;
}

// Valid only once Refresh has set scaleMin_ and scaleRatio_ and the layout has fixed the chart's
// bottom edge.
double Forecast::YOf(double value) const {
    return GetScalePosition(scaleRatio_, value, scaleMin_, static_cast<float>(ChartBottom()));
}

// Rebuilds the whole picture. A missing repository, a field index out of range or a field that is
// not numeric ends the call early and leaves the surface cleared. After that the order carries the
// data: data sets, statistics, layout, trend and scale, ratio, and only then the drawing, since
// each step reads what the earlier ones stored.
void Forecast::Refresh() {
    Cls();
    if (!repository_) return;
    JxRepository& repository = *repository_;
    if (DataFieldIndex_ < 1 || DataFieldIndex_ > repository.Fields()->Count()) return;
    RefreshNavigation(DataFieldIndex_);
    jxDataField& field = ChartField();
    if (!IsNumericField(field.FieldType())) return;
    // Kept for the whole drawing: TrendAndScale starts its extremes from it, and the range chart
    // is skipped when its maximum still equals it.
    nullValue_ = repository.NullValue();
    if (!chartColors_) chartColors_ = repository.ApplicationColors();
    // A repository without colours of its own is drawn in the standard ones.
    if (!chartColors_) chartColors_ = std::make_shared<jxChartColors>();
    SetTibIndexes(repository_, 2);
    SetFadedColors(*chartColors_, fadedColors_);
    // Comes before CalculateStatistics and TrendAndScale, because both walk dataSets_ and would
    // miss the chart's own field without it.
    EnsureOwnDataSet(DataFieldIndex_);
    CalculateStatistics();

    // While printing, the target and the navigation control are left alone, so that the picture
    // goes to the surface already chosen.
    if (!printing_) drawDC_ = &OwnSurface();
    CalcChartLayout();
    if (!printing_) {
        const int32_t span = ChartRight() - ChartLeft();
        // A second annotated field takes the other half of the row: a chart 600 pixels wide gives
        // the navigation control 300. The width is held at 0 or more for a chart too narrow for
        // its margins.
        const int32_t width = repository.AnnotatedField2() != 0 ? span / 2 : span;
        navigation_->setGeometry(ChartLeft(), ToPixel(Scale().ScaleTop()), std::max(0, width),
                                 navigation_->height());
    }
    SetTibLocations();
    if (tibsVisible_) DrawTibTicks(LineWidth_);
    // The ratio on the next line is derived from the extremes found here, and YOf needs both, so
    // nothing placed by value may be drawn earlier.
    TrendAndScale();
    scaleRatio_ = GetScaleRatio(ChartTop(), ChartBottom(), scaleMax_, scaleMin_);

    // From here on later steps paint over earlier ones: the goal zone lies under the colour bands,
    // the limit lines and the goal line lie over them, and the points come on top. The black frame
    // follows the points so that its edge stays whole.
    if (GoalType_ != ForecastGoal_None) DrawGoalZone();
    if (!MultiLine_) DrawFadedBands();
    DrawColorBands();
    DrawFixedLimitLines();
    DrawFixedLimitLabels();
    if (GoalType_ != ForecastGoal_None) DrawGoalLine();
    PlotPoints();
    DrawRectangle(DC(), ChartLeft(), ChartTop(), ChartRight(), ChartBottom(), kBlack, false, PS_SOLID, 1);
    if (ShowRangeChart_) {
        LoadRangeValues();
        // A maximum still at the null value means there is no range to scale by. Bands and points
        // are then left out, but the empty frame is drawn all the same.
        if (rangeMax_ != nullValue_) {
            DrawRangeChart();
            PlotRangePoints();
        }
        DrawRectangle(DC(), layout_.RangeLeft, layout_.RangeTop, layout_.RangeRight, layout_.RangeBottom,
                      kBlack, false, PS_SOLID, 1);
    }
    if (ShowAxisBar_) DrawAxisBars();
    if (ShowTickMarks_) DrawTickMarks();

    // The surface was cleared, so the old cursor position no longer matches a line on the picture.
    // It is reset before MoveCursor places the cursor anew.
    cursorX_ = -1;
    // Record 0 or one past the end becomes the last record: with 50 records both 0 and 51 give 50.
    if (currentRecord_ == 0 || currentRecord_ > repository.RecordCount())
        currentRecord_ = repository.RecordCount();
    const Rect chart{ChartLeft(), ChartTop(), ChartRight(), ChartBottom()};
    MoveCursor(GetIndexPosition(currentRecord_, repository.RecordCount(), 5, chart));
    DrawCaption();
    if (field.CalculationType() == jxCalcTypeXBar) DrawXBarLabel(chartColors_->MethodHighlightColor());
}

// Brings up to date only the statistics marked invalid, for each drawable data set. Selection 1 is
// needed in both modes, as TrendAndScale reads its extremes; the others are range 2, or ranges 3
// and 4 when comparing.
void Forecast::CalculateStatistics() {
    JxRepository& repository = *repository_;
    const std::vector<int16_t> selections =
        repository.Compare() ? std::vector<int16_t>{1, 3, 4} : std::vector<int16_t>{1, 2};
    for (const ChartDataSetPtr& dataSet : *dataSets_) {
        if (!Drawable(*dataSet, repository)) continue;
        const jxDataFieldPtr field = repository.Fields()->Item(vb::Variant(dataSet->DataFieldIndex()));
        for (int16_t s : selections)
            if (field->Selections()->ItemRef(vb::Variant(s)).Statistics()->StatsInvalid())
                repository.CalcStatistics(static_cast<int16_t>(dataSet->DataFieldIndex()), s);
    }
}

// Fits the trend of each visible data set and finds one vertical scale that holds them all. The
// maximum starts at the null value and the minimum at its absolute value, which works as long as
// the null value is a negative number far beyond the data: any real value then replaces both.
void Forecast::TrendAndScale() {
    JxRepository& repository = *repository_;
    const double n = nullValue_, absN = std::fabs(nullValue_);
    scaleMax_ = n;
    scaleMin_ = absN;
    auto widen = [&](double high, double low) {
        if (high > scaleMax_) scaleMax_ = high;
        if (low < scaleMin_) scaleMin_ = low;
    };
    for (const ChartDataSetPtr& dataSet : *dataSets_) {
        if (dataSet->DataFieldIndex() == 0 || dataSet->DataFieldIndex() > repository.Fields()->Count() ||
            !dataSet->Visible())
            continue;
        jxDataField& field = *repository.Fields()->Item(vb::Variant(dataSet->DataFieldIndex()));
        // All data sets share results_, so what is left after the loop comes from the last one
        // handled.
        RunTrendStep(repository, field.Index(), ForecastType_, results_);

        double hi = n, lo = absN;
        const double maxValue = StatisticOf(field, 1, DST_MAXVALUE),
                     minValue = StatisticOf(field, 1, DST_MINVALUE);
        if (maxValue != n && maxValue > hi) hi = maxValue;
        if (minValue != n && minValue < lo) lo = minValue;
        // An extreme still at its starting value means that the statistics had none, so the
        // field's own maximum or minimum stands in.
        if (hi == n) hi = field.MaximumValue();
        if (lo == absN) lo = field.MinimumValue();
        widen(hi, lo);

        double highest = n, lowest = absN;
        // The limits are asked for record by record because they can differ along the trend. Only
        // the outermost pair, USL and LSL, is needed to widen the scale.
        for (int32_t i = 1; i <= repository.RecordCount(); ++i) {
            DataValueLimits limits;
            repository.GetValueLimits(i, dataSet->DataFieldIndex(), limits);
            if (limits.USL > highest) highest = limits.USL;
            if (limits.LSL < lowest) lowest = limits.LSL;
        }
        widen(highest, lowest);

        const jxChartLimits& own = *field.Limits();
        // Only fixed limits count here, and each group can only push its own end outward: upper
        // limits and target the top, lower limits the bottom.
        for (LimitName name : {LimitName::USL, LimitName::UCL, LimitName::UWL, LimitName::TGT})
            if (LimitTypeOf(own, name) == JXLT_FIXED && LimitValue(own, name) > scaleMax_)
                scaleMax_ = LimitValue(own, name);
        for (LimitName name : {LimitName::LWL, LimitName::LCL, LimitName::LSL})
            if (LimitTypeOf(own, name) == JXLT_FIXED && LimitValue(own, name) < scaleMin_)
                scaleMin_ = LimitValue(own, name);
    }
    // An upper goal can raise the top only; the other goal types can lower the bottom only.
    if (GoalType_ == ForecastGoal_Upper) {
        if (Goal_ > scaleMax_) scaleMax_ = Goal_;
    } else if (GoalType_ != ForecastGoal_None && Goal_ < scaleMin_) {
        scaleMin_ = Goal_;
    }
    // Adds headroom at both ends. The lower margin is taken from the top already raised, so it is
    // slightly larger: 0..100 becomes a top of 110 and a bottom of 0 - 110 * 0.1 = -11.
    const double max = scaleMax_, min = scaleMin_;
    scaleMax_ = max + (max - min) * 0.1;
    scaleMin_ = min - (scaleMax_ - min) * 0.1;
}

void Forecast::CalcChartLayout() {
    LayoutInput in =
        FrameLayoutInput(showNavigationControl_, repository_->AnnotatedField1() != 0 || !Caption_.empty());
    // A margin type other than automatic wins over any measuring. Otherwise the margin is the
    // wider of the band labels and the goal's text, or of the band values and the goal's number.
    // With another label type the margin stays as FrameLayoutInput gave it.
    if (RightMarginType_ != JxMargin_Auto) {
        in.rightMargin = RightMarginWidth_;
    } else if (BandLabelType_ == BLT_STRINGS) {
        in.rightMargin = std::max(GetBandLabelWidth(DC(), repository_, DataFieldIndex_, ShowRangeChart_),
                                  static_cast<float>(GetTextWidth(DC(), kGoalCaption)));
    } else if (BandLabelType_ == BLT_VALUES) {
        in.rightMargin = std::max(GetBandValueWidth(DC(), repository_, DataFieldIndex_, ShowRangeChart_),
                                  static_cast<float>(GetTextWidth(DC(), vb::CStr(vb::Variant(Goal_)))));
    }
    const float h = static_cast<float>(GetTextHeight(DC(), "M"));
    // The axis bar assigns the bottom margin and the tick marks add to it, so this order matters:
    // turned round, the axis bar would wipe out the room for the ticks. With a text height of 12
    // the ticks add 60.
    if (ShowAxisBar_) in.bottomMargin = GetLineHeight(h) + 6;
    if (ShowTickMarks_) in.bottomMargin += 5 * h;
    in.showRangeChart = ShowRangeChart_;
    KeepLayout(in);
}

float Forecast::GetRightMarginWidth() {
    return BandMarginWidth(BandLabelType_, DataFieldIndex_, ShowRangeChart_);
}

// Y is the middle of the text: a label 14 pixels high at Y 100 starts at 93. The background is
// transparent so that the text box does not cover what lies behind it, and is set back to opaque
// for the steps that follow.
void Forecast::DrawMarginLabel(const std::string& Text, int32_t X, int32_t Y) {
    const std::string s = " " + Text + " ";
    const int32_t h = GetTextHeight(DC(), s);
    DC().SetBackgroundMode(BackgroundMode::Transparent);
    DC().TextOut(X, ToPixel(Y - h / 2.0), s);
    DC().SetBackgroundMode(BackgroundMode::Opaque);
}

}  // namespace jxcharts::qt
