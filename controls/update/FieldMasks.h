#pragma once
// How a variable's width and decimals shape its entry: the picture its value is shown in, the
// range a typed number must lie in, and the pattern the information panel shows. Decimals are
// taken as 0 to Length - 1, so that a malformed template gives a plainer picture, not a fault;
// a Length of 0 or less gives empty pictures and the range 0 to 0.
#include <string>

#include "controls/update/EntryState.h"

namespace jxupdate {

inline constexpr const char* kDateMask = "0000\\-00\\-00";
inline constexpr const char* kTimeMask = "00\\:00\\:00";
inline constexpr const char* kDateFormat = "yyyy-mm-dd";
inline constexpr const char* kTimeFormat = "hh:mm:ss";

struct NumericRange {
    double MinValue = 0;
    double MaxValue = 0;
};

// "##0.00" for 6 and 2, "###0" for 4 and 0, ".00" for 3 and 2.
std::string NumericMask(int length, int decimals);
// All nines of the width ("999.99"); the lower bound puts a minus sign in place of the first digit.
NumericRange WidthRange(int length, int decimals);
// The width's "#" with the decimal separator at the decimal point ("###.##").
std::string NumberPattern(int length, int decimals, const std::string& decimalSeparator);
bool IsNumericType(const std::string& fieldType);

// Edit masks, value formats and ranges of every entry and NumberFormats of every field.
void DetermineFieldMasks(EntryState& state);

}  // namespace jxupdate
