#pragma once
// Conversions between Variant subtypes as the language performs them. Independent of locale: numbers
// are read and written with "." as the decimal point and no thousands separator.
//
// Errors: 13 (type mismatch) for a value that is not a number, 6 (overflow) for a number outside the
// target type, 94 (invalid use of Null) for Null.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/vb/Variant.h"

namespace vb {

// The dates the language holds: 0100-01-01 up to the end of 9999-12-31 (exclusive).
inline constexpr double kFirstDateSerial = -657434.0;
inline constexpr double kEndDateSerial = 2958466.0;

double CDbl(const Variant& value);
float CSng(const Variant& value);
// Integer conversions round halves to even.
int32_t CLng(const Variant& value);
int16_t CInt(const Variant& value);
uint8_t CByte(const Variant& value);
Currency CCur(const Variant& value);
// Strings "True" and "False" (any case) and numeric strings; Empty is False.
bool CBool(const Variant& value);
// Empty is ""; Double with 15 significant digits ("0.3", "1E+15", "-9E+99"), Single with 7; Boolean
// "True"/"False"; Date through DateToString.
std::string CStr(const Variant& value);
// The date serial of a Date, a number or a date text.
double CDate(const Variant& value);

// The leading number of a text: blanks anywhere are skipped, reading stops at the first character that
// cannot continue the number ("  12.5abc" is 12.5); "&H" and "&O" prefixes read hexadecimal and octal.
double Val(std::string_view text);
// CStr of a number with a leading blank for numbers that are not negative.
std::string Str(double number);

// A numeric type, Empty, or a text that reads as a number. Dates are not numeric.
bool IsNumeric(const Variant& value);
// The value as a Double; 0 when it is Empty, Null or not numeric. Never raises.
double NumberOrZero(const Variant& value);
// The value as a Double; Null when it is Empty, Null or not numeric. Never raises.
Variant NumberOrNull(const Variant& value);

// "Integer", "String", "Nothing", "Variant()", an object's own name, ...
std::string TypeName(const Variant& value);
int VarTypeOf(const Variant& value);

// A text read as a number the way the conversions read it: blanks around it, a sign, digits with an
// optional "." and an exponent ("E" or "D"), or "&H"/"&O" integers. Nothing when it is no number;
// 6 when it is a number too large for a Double.
std::optional<double> ParseNumber(std::string_view text);
// A Double as CStr writes it, with the given number of significant digits (15 for Double, 7 for Single).
std::string NumberToString(double number, int significantDigits = 15);

}  // namespace vb
