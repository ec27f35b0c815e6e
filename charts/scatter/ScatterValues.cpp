/*
 * Turns a repository field into optional numbers indexed by record, and derives means,
 * covariances, texts and marker choices from plain arguments. FieldValues alone reads the
 * repository. Gaps travel as empty optionals, and a range with nothing to average gives the
 * caller's null value, which CovarianceText shows as text.
 */
#include "charts/scatter/ScatterValues.h"

#include <algorithm>
#include <cmath>

#include "platform/vb/Conversions.h"
#include "platform/vb/Format.h"

namespace jxcharts {

namespace {
constexpr std::string_view kPercentMask = "##0.0";
constexpr std::string_view kCovarianceMask = "0.00";
constexpr std::string_view kNoValue = "n/a";
}  // namespace

ScatterValueArray FieldValues(jxrep::JxRepository& repository, int32_t fieldIndex) {
    vb::Variant data;
    repository.InterpolateData(fieldIndex, data);
    ScatterValueArray values;
    const vb::SafeArray* array = data.IsArray() ? data.AsArray() : nullptr;
    if (!array) return values;
    values.reserve(array->data.size());
    for (const vb::Variant& element : array->data) {
        // A gap keeps its slot, so the index stays equal to the record number.
        if (element.IsEmpty())
            values.emplace_back();
        else
            values.emplace_back(element.holds<double>() ? element.get<double>() : vb::CDbl(element));
    }
    return values;
}

double PairCovariance(const ScatterValueArray& x, const ScatterValueArray& y, int32_t start, int32_t end,
                      double xAverage, double yAverage, double nullValue) {
    int64_t n = 0;
    double sum = 0;
    // Arrays of unequal length are paired up to the shorter one, whatever end says.
    const auto count = static_cast<int32_t>(std::min(x.size(), y.size()));
    for (int32_t i = std::max(start, 0); i <= end && i < count; ++i) {
        // A record lacking either value counts in neither the sum nor n. For x {1, 3}, y {2, 6}
        // and averages 2 and 4, the result is (2 + 2) / 2 = 2.
        if (!x[i] || !y[i]) continue;
        ++n;
        sum += (*x[i] - xAverage) * (*y[i] - yAverage);
    }
    return n > 0 ? sum / static_cast<double>(n) : nullValue;
}

double RangeAverage(const ScatterValueArray& values, int32_t start, int32_t end, double nullValue) {
    int64_t n = 0;
    double sum = 0;
    for (int32_t i = std::max(start, 0); i <= end && static_cast<size_t>(i) < values.size(); ++i) {
        if (!values[i]) continue;
        ++n;
        sum += *values[i];
    }
    return n > 0 ? sum / static_cast<double>(n) : nullValue;
}

std::string VariationExplainedText(double r) {
    const double percent = r * r * 100;
    const std::string digits = vb::Format(vb::Variant(std::fabs(percent)), kPercentMask);
    // Squaring loses the direction, so the sign comes from r: -0.5 gives "-25.0%".
    return (r > 0 ? "+" : "-") + digits + "%";
}

std::string CovarianceText(double covariance, double nullValue) {
    if (covariance == nullValue) return std::string(kNoValue);
    return vb::Format(vb::Variant(covariance), kCovarianceMask);
}

HighlightMarker HighlightMarkerFor(int32_t style, int16_t pointWidth) {
    switch (style) {
        case DHS_Circle: return {DHS_Filled_Circle, pointWidth};
        case DHS_Square: return {DHS_Filled_Square, pointWidth};
        case DHS_Triangle: return {DHS_Filled_Triangle, pointWidth};
        // The extra width lets the outline show around the filled marker: width 6 gets a hollow
        // one of 8.
        case DHS_Filled_Circle: return {DHS_Circle, static_cast<int16_t>(pointWidth + 2)};
        case DHS_Filled_Square: return {DHS_Square, static_cast<int16_t>(pointWidth + 2)};
        case DHS_Filled_Triangle: return {DHS_Triangle, static_cast<int16_t>(pointWidth + 2)};
        default: return {style, pointWidth};
    }
}

}  // namespace jxcharts
