#pragma once
// The forecast chart's enumerations as its type library publishes them.
#include <cstdint>

namespace jxcharts {

enum ForecastTypeConstants : int32_t { ForecastType_Linear = 0, ForecastType_Exponential = 1 };
enum ForecastGoalTypeConstants : int32_t {
    ForecastGoal_None = 0,
    ForecastGoal_Lower = 1,
    ForecastGoal_Upper = 2
};

}  // namespace jxcharts
