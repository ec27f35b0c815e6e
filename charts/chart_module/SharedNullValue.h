#pragma once
// The chart module's copy of the repository's null value, one per thread and shared by every
// chart on it. The control chart's and the forecast chart's Refresh store it; it is 0 before.
namespace jxcharts {

double SharedNullValue();
void SetSharedNullValue(double value);

}  // namespace jxcharts
