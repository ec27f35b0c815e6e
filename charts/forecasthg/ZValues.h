#pragma once
// A forecast histogram's data: how far each value of record range 2 lies from the trend fitted
// through that range, in sigma units (z values); the z scale that holds them and the field's fixed
// limits; the classes they are counted into; and their shares beyond the fixed z limits.
// Pure over the repository, so that it can be checked without drawing.
#include <cstdint>
#include <string_view>
#include <vector>

#include "charts/histogram/HistogramClasses.h"
#include "charts/histogram/HistogramShares.h"
#include "repository/JxRepository.h"

namespace jxcharts {

inline constexpr std::string_view kForecastHGSource = "JxCharts.ForecastHG";

struct TrendFit {
    int32_t ForecastType = 0;
    double M = 0, B = 0, MRBar = 0;
    // The z value of Value at record Index: linear for type 0, exponential otherwise.
    double Z(int32_t Index, double Value) const;
};

// Starts from a zero trend for both types, so that a range without numbers never keeps the trend
// of a field fitted before.
TrendFit FitTrend(jxrep::JxRepository& repository, int32_t fieldIndex, int32_t forecastType);

// The z values of the usable cells (not empty, numeric) of record range 2, in record order.
std::vector<double> RangeZValues(jxrep::JxRepository& repository, int32_t fieldIndex, const TrendFit& fit);

// At least -5..5: widened by the values and, at every record of range 2, by the field's fixed
// upper limits (USL, UCL, UWL, TGT) above and fixed lower limits (LSL, LCL, LWL) below.
void ZScale(jxrep::JxRepository& repository, int32_t fieldIndex, const TrendFit& fit, double& scaleMax,
            double& scaleMin);

// USL 4, UCL 3, UWL 1.5, TGT 0, LWL -1.5, LCL -3, LSL -4, all fixed.
jxrep::jxChartLimitsPtr FixedZLimits();

// Counts range 2's z values into a tenth of their number of classes (15..30). Answers false,
// leaving classes as they were, without records or with range 2 unset; zValues gets the values
// counted.
bool ClassZValues(jxrep::JxRepository& repository, int32_t fieldIndex, const TrendFit& fit, double scaleMin,
                  double scaleMax, HistogramClasses& classes, std::vector<double>& zValues);

// The shares of the z values above each limit (strictly) and at or below it; all 0 without values.
void CalculateZShares(const std::vector<double>& zValues, const jxrep::jxChartLimits& zLimits,
                      LimitShares& shares);

// The class of a record's z value, 0 when its cell is empty or not a number.
int16_t RecordClass(jxrep::JxRepository& repository, int32_t fieldIndex, const TrendFit& fit,
                    const HistogramClasses& classes, int32_t record);

}  // namespace jxcharts
