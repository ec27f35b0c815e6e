#pragma once
// The forecast chart's trend: the fit over record range 2 carried into every record's limits, the
// correlation of the fitted values with the trend and its significance, and the share of values
// expected beyond a goal at a record.
#include <cstdint>
#include <optional>

#include "repository/JxRepository.h"

namespace jxcharts {

struct ForecastResults {
    double ValueM = 0, ValueB = 0, ValueMRBar = 0, ValueR = 0, ValueRSqr = 0, ValueT = 0;
    bool ValueHighlight = false;
};

// ForecastType 0 fits a line, any other an exponential trend. The fit starts from 0 for both
// kinds, so a range without a number never keeps an earlier field's trend.
void RunTrendStep(jxrep::JxRepository& Repository, int32_t FieldIndex, int32_t ForecastType,
                  ForecastResults& Results);

// Correlation between each fitted value and the trend in its record's TGT. Errors are shown in
// a message box and end it.
void CalCC(jxrep::JxRepository& Repository, int32_t FieldIndex, ForecastResults& Results);

// The percentage beyond Goal at CurrentRecord (above an upper goal, below any other), or nothing
// when no goal is set or the record or field is not there.
std::optional<double> GoalPercentage(jxrep::JxRepository& Repository, int32_t CurrentRecord,
                                     int32_t FieldIndex, int32_t GoalType, double Goal, double MRBar);

}  // namespace jxcharts
