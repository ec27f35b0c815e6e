/*
 * Turns the cells of record range 2 into z values and everything the forecast histogram draws from
 * them. A trend is fitted first; the fit then converts values, limits and single records alike, so
 * that all of them share one scale. The z scale bounds the classes, the classes give the bars, and
 * the same z values are counted into shares beyond the fixed limits. The functions keep no state
 * between calls, so a caller must pass the same fit and scale through all the steps.
 */
#include "charts/forecasthg/ZValues.h"

#include <array>
#include <cmath>

#include "charts/chart_module/LimitChoice.h"
#include "charts/chart_module/Trend.h"
#include "charts/control_chart/RangeValues.h"
#include "platform/vb/Conversions.h"

namespace jxcharts {

using namespace jxrep;

namespace {
// Leaves room for the outermost fixed z limits at 4 and -4, so that their bands stay visible even
// when all values lie close to the trend.
constexpr double kMinimumScale = 5;

jxTibSelectionPtr Range2(JxRepository& repository) {
    return repository.TibSelections()->Item(vb::Variant(2));
}

// A record outside the grid reads as an empty cell.
bool UsableValue(const JxRepository& repository, int32_t record, int32_t fieldIndex, double& value) {
    DataValueType cell;
    repository.GetValue(record, fieldIndex, cell);
    // Tested before the conversion so that text and empty cells never reach CDbl. On false, value
    // keeps what it held.
    if (!IsNumericCell(cell.Value)) return false;
    value = vb::CDbl(cell.Value);
    return true;
}

// Calls visit(record, value) for every usable cell of the field in record range 2.
template <class Visit>
void ForEachRangeValue(JxRepository& repository, int32_t fieldIndex, Visit&& visit) {
    // Both ends are included; a range whose start lies after its end visits nothing.
    const jxTibSelectionPtr range = Range2(repository);
    double value = 0;
    for (int32_t record = range->StartIndex(); record <= range->EndIndex(); ++record)
        if (UsableValue(repository, record, fieldIndex, value)) visit(record, value);
}
}  // namespace

double TrendFit::Z(int32_t Index, double Value) const {
    return ForecastType == 0 ? GetLinearZ(Index, Value, B, M, MRBar)
                             : GetExponentialZ(Index, Value, B, M, MRBar);
}

// The statistics functions take M before B, while the z functions in TrendFit::Z take B before M.
// All are doubles, so a swap would compile without a word.
TrendFit FitTrend(JxRepository& repository, int32_t fieldIndex, int32_t forecastType) {
    TrendFit fit;
    fit.ForecastType = forecastType;
    if (forecastType != 0)
        CalcExponentialStats(repository, fieldIndex, fit.M, fit.B, fit.MRBar);
    else
        CalcLinearStats(repository, fieldIndex, fit.M, fit.B, fit.MRBar);
    return fit;
}

// Unusable cells are skipped, not filled in, so a position in the result is not a record number.
std::vector<double> RangeZValues(JxRepository& repository, int32_t fieldIndex, const TrendFit& fit) {
    std::vector<double> z;
    ForEachRangeValue(repository, fieldIndex,
                      [&](int32_t record, double value) { z.push_back(fit.Z(record, value)); });
    return z;
}

// A fixed limit is constant in the field's units, but its z value depends on the record: under a
// rising trend a limit of 20 lies further above the trend at the first record than at the last. So
// each limit is converted at every record of the range, not once.
void ZScale(JxRepository& repository, int32_t fieldIndex, const TrendFit& fit, double& scaleMax,
            double& scaleMin) {
    // The search starts from the null value and its absolute value, which relies on the null value
    // being a large negative number.
    double high = repository.NullValue(), low = std::fabs(repository.NullValue());
    for (double z : RangeZValues(repository, fieldIndex, fit)) {
        high = std::max(high, z);
        low = std::min(low, z);
    }
    const jxChartLimits& limits = *repository.Fields()->Item(vb::Variant(fieldIndex))->Limits();
    static constexpr std::array kUpper = {LimitName::USL, LimitName::UCL, LimitName::UWL, LimitName::TGT};
    static constexpr std::array kLower = {LimitName::LSL, LimitName::LCL, LimitName::LWL};
    const jxTibSelectionPtr range = Range2(repository);
    for (int32_t record = range->StartIndex(); record <= range->EndIndex(); ++record) {
        for (LimitName name : kUpper)
            if (LimitTypeOf(limits, name) == JXLT_FIXED)
                high = std::max(high, fit.Z(record, LimitValue(limits, name)));
        for (LimitName name : kLower)
            if (LimitTypeOf(limits, name) == JXLT_FIXED)
                low = std::min(low, fit.Z(record, LimitValue(limits, name)));
    }
    // The scale never gets narrower than -5..5: a highest z of 3.2 gives 5, one of 7.1 stays 7.1.
    // Without values or fixed limits the starting extremes also end up at 5 and -5.
    scaleMax = high > kMinimumScale ? high : kMinimumScale;
    scaleMin = low < -kMinimumScale ? low : -kMinimumScale;
}

jxChartLimitsPtr FixedZLimits() {
    auto limits = std::make_shared<jxChartLimits>();
    limits->setUSL(4);
    limits->setUCL(3);
    limits->setUWL(1.5);
    limits->setTGT(0);
    limits->setLWL(-1.5);
    limits->setLCL(-3);
    limits->setLSL(-4);
    // The types matter as much as the values: the confidence labels are drawn only for fixed
    // limits, and the shares skip blank ones.
    for (auto set : {&jxChartLimits::setUSLType, &jxChartLimits::setUCLType, &jxChartLimits::setUWLType,
                     &jxChartLimits::setTGTType, &jxChartLimits::setLWLType, &jxChartLimits::setLCLType,
                     &jxChartLimits::setLSLType})
        ((*limits).*set)(JXLT_FIXED);
    return limits;
}

// Range ends of 0 mean that the range is not set. True can still come with an empty zValues, when
// the range holds no usable cell; the shares are then all 0.
bool ClassZValues(JxRepository& repository, int32_t fieldIndex, const TrendFit& fit, double scaleMin,
                  double scaleMax, HistogramClasses& classes, std::vector<double>& zValues) {
    if (repository.RecordCount() == 0) return false;
    const jxTibSelectionPtr range = Range2(repository);
    if (range->StartIndex() == 0 || range->EndIndex() == 0) return false;
    zValues = RangeZValues(repository, fieldIndex, fit);
    // 200 values give 20 classes, and 50 values the minimum of 15.
    ClassGivenValues(zValues, ClassCountFor(static_cast<int32_t>(zValues.size()), 0), scaleMin, scaleMax,
                     classes);
    return true;
}

void CalculateZShares(const std::vector<double>& zValues, const jxChartLimits& zLimits, LimitShares& shares) {
    // Cleared before the test for values, so that shares of an earlier count do not survive an
    // empty one.
    shares = {};
    if (zValues.empty()) return;
    const auto n = static_cast<double>(zValues.size());
    for (LimitName name : kAllLimits) {
        if (LimitTypeOf(zLimits, name) == JXLT_BLANK) continue;
        const double limit = LimitValue(zLimits, name);
        // For z values -1, 0, 2 and 5 and the target 0, two lie above, giving 50 and 50; the value
        // equal to the limit counts as below. For the limit 3 it is 25 above and 75 below.
        double above = 0;
        for (double z : zValues)
            if (z > limit) ++above;
        const auto i = static_cast<size_t>(name);
        shares.Above[i] = RoundShare(above / n * 100);
        shares.Below[i] = RoundShare((n - above) / n * 100);
    }
}

// The fit and classes must come from the same drawing, or the record would be placed in a bar that
// does not contain it. Class numbers start at 1, which leaves 0 free for no class.
int16_t RecordClass(JxRepository& repository, int32_t fieldIndex, const TrendFit& fit,
                    const HistogramClasses& classes, int32_t record) {
    double value = 0;
    if (!classes.Classed() || !UsableValue(repository, record, fieldIndex, value)) return 0;
    return ClassOf(classes.BarEdges, classes.BarCount, fit.Z(record, value));
}

}  // namespace jxcharts
