#pragma once
// Format and its relatives, with fixed regional settings (US/ISO, "." decimal point, "," thousands
// separator) so a value formats the same on every machine.
#include <string>
#include <string_view>

#include "platform/vb/Variant.h"

namespace vb {

// Tristate arguments of FormatNumber, FormatPercent and FormatCurrency.
inline constexpr int vbUseDefault = -2;
inline constexpr int vbTrue = -1;
inline constexpr int vbFalse = 0;

// Named formats of FormatDateTime.
inline constexpr int vbGeneralDate = 0;
inline constexpr int vbLongDate = 1;
inline constexpr int vbShortDate = 2;
inline constexpr int vbLongTime = 3;
inline constexpr int vbShortTime = 4;

// Number patterns ("0", "#,##0.00", "0.0E+00", "0%", quoted literals, "positive;negative;zero;null"
// sections), date patterns ("yyyy-mm-dd", "hh:mm:ss AM/PM", "dd-mmm-yyyy"; letters in any case) and
// the named formats ("Fixed", "Standard", "Short Date", "Yes/No", ...). Numbers round half away from
// zero. Numeric and date texts format as their values, other texts come back unchanged. An empty
// pattern gives the value as CStr writes it; Null gives "".
std::string Format(const Variant& value, std::string_view pattern = {});

// numDigitsAfterDecimal -1 takes the default (2); the other arguments are vbTrue, vbFalse or
// vbUseDefault (leading digit shown, no parentheses, digits grouped). 13 for a value that is no number.
std::string FormatNumber(const Variant& value, int numDigitsAfterDecimal = -1,
                         int includeLeadingDigit = vbUseDefault,
                         int useParensForNegativeNumbers = vbUseDefault, int groupDigits = vbUseDefault);
// The value times 100 followed by "%".
std::string FormatPercent(const Variant& value, int numDigitsAfterDecimal = -1,
                          int includeLeadingDigit = vbUseDefault,
                          int useParensForNegativeNumbers = vbUseDefault, int groupDigits = vbUseDefault);
// The value with the currency symbol "$" ("-$1,234.50").
std::string FormatCurrency(const Variant& value, int numDigitsAfterDecimal = -1,
                           int includeLeadingDigit = vbUseDefault,
                           int useParensForNegativeNumbers = vbUseDefault, int groupDigits = vbUseDefault);
// vbGeneralDate as DateToString, vbLongDate "Friday, January 5, 2001", vbShortDate "2001-01-05",
// vbLongTime "13:04:05", vbShortTime "13:04"; 5 for another named format.
std::string FormatDateTime(const Variant& value, int namedFormat = vbGeneralDate);

}  // namespace vb
