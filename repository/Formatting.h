#pragma once
// Display texts of statistic values.
#include <cstdint>
#include <string>
#include <string_view>

namespace jxrep {

inline constexpr const char* NoValueText = "n/a";

// "n/a" for the no-value mark -9E+99, otherwise the value formatted with the mask.
std::string FormatStatValue(double Value, std::string_view FormatString);

// The value formatted with Decimals places (leading zero, no grouping) and read back.
double RoundToDecimals(double Value, int16_t Decimals);

}  // namespace jxrep
