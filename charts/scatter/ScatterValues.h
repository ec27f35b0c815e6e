#pragma once
// The plain arithmetic of the scatter plot: one field's values per record, the covariance of two
// fields over a record range, the texts of the two statistics lines and the marker that
// highlights a point.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "charts/chart_module/LibraryEnums.h"
#include "repository/JxRepository.h"

namespace jxcharts {

// Element i is record i's value, none where the record has no number; element 0 is none. No
// records give an empty array.
using ScatterValueArray = std::vector<std::optional<double>>;

ScatterValueArray FieldValues(jxrep::JxRepository& repository, int32_t fieldIndex);

// The population covariance of the pairs of records Start..End about the two averages given;
// the repository's null value without a pair.
double PairCovariance(const ScatterValueArray& x, const ScatterValueArray& y, int32_t start, int32_t end,
                      double xAverage, double yAverage, double nullValue);

// The mean of the values of records Start..End; the null value without one.
double RangeAverage(const ScatterValueArray& values, int32_t start, int32_t end, double nullValue);

// "+64.0%" for r = 0.8; "-" for every r not above 0.
std::string VariationExplainedText(double r);
// Two decimals; "n/a" for the null value, which no format can show sensibly.
std::string CovarianceText(double covariance, double nullValue);

// The highlight of a marker: a hollow shape filled, a filled one hollow and two pixels larger.
struct HighlightMarker {
    int32_t style;
    int16_t width;
};
HighlightMarker HighlightMarkerFor(int32_t style, int16_t pointWidth);

}  // namespace jxcharts
