#pragma once
// Display texts of statistic values.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace jxrep {

inline constexpr const char* NoValueText = "n/a";

// "n/a" for the no-value mark -9E+99, otherwise the value formatted with the mask.
std::string FormatStatValue(double Value, std::string_view FormatString);

// The value formatted with Decimals places (leading zero, no grouping) and read back.
double RoundToDecimals(double Value, int16_t Decimals);

// Whether Format gives `text` back unchanged with `picture`: the picture is a plain number picture
// ("#"s, at most one "0", then "." and "0"s), and the text is a number as that picture writes it,
// with at most 15 significant digits, so that reading it as a Double and writing it again gives the
// same digits. A number column's cells mostly hold such texts already.
bool IsWrittenInPicture(std::string_view text, std::string_view picture);

}  // namespace jxrep
