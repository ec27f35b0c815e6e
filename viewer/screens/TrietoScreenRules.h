#pragma once
// The Trieto screen's plain rules: its current field and the interval chart's cursor text.
#include <cstdint>
#include <string>

namespace viewer {

// 0 or beyond the fields gives the first field after the locked ones, at most the last field.
// The log sheet follows the same rule.
int32_t FieldAfterLockedFields(int32_t current, int32_t LockVar, int32_t fieldCount);

// The cursor tip of the interval chart: ": Interval 3 of 20" appended.
std::string IntervalCursorTip(const std::string& TipText, int32_t Index, int32_t intervals);

// The interval kinds offered in the statistics grid, "|"-separated.
inline constexpr const char* kIntervalKindList = "Hourly|Shiftly|Daily|Weekly|Monthly|Quarterly|Yearly";
// Another kind, ignoring case, rebuilds the analysis.
bool IntervalKindChanged(const std::string& chosen, const std::string& IntervalType);

}  // namespace viewer
