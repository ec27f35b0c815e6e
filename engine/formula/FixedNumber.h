#pragma once
// Numbers written at a mask's decimals: "Z" (or "#") places, an optional ".".
#include <string>
#include <string_view>

namespace formula {

inline constexpr double kMissing = -9999;

// Plain decimal form: "." as the point, no leading zero before it (.5, -.25), no trailing zeros, at
// most 15 significant digits; integers without point.
std::string PlainNumber(double value);
// The value rounded half up at the mask's decimals and written with exactly that many, not aligned
// and never cut.
std::string FixedText(std::string_view mask, double value);
// FixedText the general way, by writing and reading the number; FixedText takes shortcuts.
std::string FixedTextByFormatting(std::string_view mask, double value);
// The value rounded half up at the mask's decimals and written with exactly that many, right-aligned
// in the mask's width; a wider text keeps its last characters. No digit before the point of a number
// between -1 and 1 (.5, -.25).
std::string FormatFixed(std::string_view mask, double value);
// The text right-aligned in the mask's width; a wider text keeps its last characters.
std::string AlignedInMask(std::string_view mask, std::string_view text);
// As FormatFixed, but blanks for the missing value.
std::string FormatFixedOrBlank(std::string_view mask, double value);

// How every formula step writes a number: 10 decimals, leading blanks and trailing zeros removed,
// the point kept (5 gives "5.", 0.25 ".25", the missing value "-9999.").
std::string ResultText(double value);
// The number a result text holds: -9999 for the empty text or any character outside "-.0123456789".
double GetResultValue(std::string_view result);

}  // namespace formula
