// The correlation layer: the covariance of the pairs, the least-squares line in three bands
// beneath the markers, and the two statistics lines below the plot.
#include "charts/chart_module/ChartErrors.h"
#include "charts/chart_module/Drawing.h"
#include "charts/chart_module/Scale.h"
#include "charts/chart_module/TextMeasure.h"
#include "charts/scatter/qt/ScatterPlot.h"
#include "platform/vb/Conversions.h"

namespace jxcharts::qt {

using namespace jxrep;

namespace {
constexpr std::string_view kCorrelationError = "An error occurred while drawing the correlation lines.";
constexpr std::string_view kVariationExplained = "Variation Explained: ";
constexpr std::string_view kCovariance = "Covariance: ";
// The covariance always describes the viewer's range.
constexpr int16_t kCovarianceSelection = 2;
}  // namespace

// Reads both fields into xValues_ and yValues_, leaves them there with valuesRead_ set, and passes
// them with their averages to PairCovariance. It relies on Refresh having checked the repository
// and both field numbers.
double ScatterPlot::CalcCovariance() {
    JxRepository& repository = *repository_;
    xValues_ = FieldValues(repository, xField_);
    yValues_ = FieldValues(repository, yField_);
    valuesRead_ = true;
    const jxTibSelectionPtr range = repository.TibSelections()->Item(vb::Variant(kCovarianceSelection));
    const int32_t start = range->StartIndex(), end = range->EndIndex();
    const double nullValue = repository.NullValue();
    auto average = [&](int32_t fieldIndex, const ScatterValueArray& values) {
        jxSelection& selection = Field(fieldIndex).Selections()->ItemRef(vb::Variant(kCovarianceSelection));
        // Another chosen range leaves these averages unrefreshed.
        if (selection.Statistics()->StatsInvalid())
            repository.CalcStatistics(static_cast<int16_t>(fieldIndex), kCovarianceSelection);
        const double statistic = vb::CDbl(selection.Statistics()->Item(DST_AVERAGE)->Value());
        // A field without limits gets no statistics beyond its count: its mean is taken here.
        return statistic != nullValue ? statistic : RangeAverage(values, start, end, nullValue);
    };
    const double xAverage = average(xField_, xValues_), yAverage = average(yField_, yValues_);
    return PairCovariance(xValues_, yValues_, start, end, xAverage, yAverage, repository.NullValue());
}

void ScatterPlot::DrawCorrelationLines() {
    DrawingStep(DC(), kScatterPlotSource, kCorrelationError, true, [&] {
        if (!chartColors_) throw vb::Error(vb::err::ObjectVariableNotSet);
        const jxChartColors& colors = *chartColors_;
        // When se_ is not positive, a twentieth of the y scale gives the bands their width: a
        // scale from 0 to 200 makes the unit 10, so the widest band reaches 30 to either side of
        // the line.
        const double unit = se_ > 0 ? se_ : (yScaleMax_ - yScaleMin_) * 0.05;
        const double ratio = GetScaleRatio(chartTop_, chartBottom_, yScaleMax_, yScaleMin_);
        auto at = [&](double v) {
            return ToPixel(GetScalePosition(ratio, v, yScaleMin_, static_cast<float>(chartBottom_)));
        };
        // The line or its bands can leave the value range of the plot, so drawing is clipped to
        // the rectangle. Restoring the state lifts the clip again; otherwise the statistics and
        // titles outside the plot would be cut off.
        DC().SaveState();
        DC().SetClipRect({chartLeft_, chartTop_, chartRight_, chartBottom_});
        const struct {
            int k;
            Color colour;
        } bands[] = {{3, colors.UpperControlColor()},
                     {2, colors.UpperWarningColor()},
                     {1, colors.TargetColor()},
                     {0, colors.TargetLineColor()}};
        // The order runs from the widest band to the narrowest, so each one leaves the outer part
        // of the last visible. With k at 0 the upper and lower corners coincide and the polygon
        // shrinks to the line itself.
        for (const auto& band : bands) {
            // With m_ 2, b_ 5 and an x scale from 0 to 10, the line runs from 5 to 25. At k 3 and
            // a unit of 4 the spread is 12, so the left edge reaches from 17 down to -7.
            const double left = m_ * xScaleMin_ + b_, right = m_ * xScaleMax_ + b_, spread = band.k * unit;
            const std::vector<Point> corners = {{chartLeft_, at(left + spread)},
                                                {chartRight_, at(right + spread)},
                                                {chartRight_, at(right - spread)},
                                                {chartLeft_, at(left - spread)}};
            DrawPolygon(DC(), corners, 4, band.colour);
        }
        DC().RestoreState();
    });
}

// Places both lines by counting text heights up from the bottom of the control, two for the first
// and one for the second, in the room that SetChartRectangle leaves free.
void ScatterPlot::DrawStatistics() {
    const auto height = static_cast<float>(Scale().ScaleHeight());
    auto w = [&](std::string_view text) { return static_cast<float>(GetTextWidth(DC(), text)); };
    auto h = [&](std::string_view text) { return static_cast<float>(GetTextHeight(DC(), text)); };
    const auto left = static_cast<float>(chartLeft_);
    DrawRotatedText(DC(), left, height - 2 * h(kVariationExplained), kVariationExplained, 0);
    DrawRotatedText(DC(), left, height - h(kCovariance), kCovariance, 0);
    const std::string explained = VariationExplainedText(dblR_);
    // Both values start after the first label, the longer of the two, so they line up in one
    // column.
    const float x = left + w(kVariationExplained), y = height - 2 * h(explained);
    // The filled block has to come before the text that stands on it.
    if (bHighlight_)
        DrawRectangle(DC(), ToPixel(x), ToPixel(y), ToPixel(x + w(explained)), ToPixel(y + h(explained)),
                      chartColors_->StatHighlightColor(), true, PS_SOLID, 1);
    DrawRotatedText(DC(), x, y, explained, 0);
    // A range without a single complete pair yields the null value, which reads "n/a" here.
    const std::string covariance = CovarianceText(covariance_, repository_->NullValue());
    DrawRotatedText(DC(), x, height - h(covariance), covariance, 0);
}

}  // namespace jxcharts::qt
