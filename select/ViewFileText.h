#pragma once
// The text forms of view files: numbers, dates, times and number pictures. Key lines are the INI
// lines of platform/ini, limit lines those of the template writer.
#include <string>
#include <string_view>

namespace jxselect {

// Length "Z"s with "." at Length - Decimals when there are decimals (6, 2: "ZZZ.ZZ").
std::string FieldPicture(int length, int decimals);
// One decimal more than the field picture ("ZZZ.ZZZ"; "ZZZZZZ.Z" without decimals).
std::string LimitPicture(int length, int decimals);
// The number rounded half up to the picture's decimals, zero-padded, right-aligned in its width.
std::string FormatToPicture(std::string_view picture, double number);

// "." decimal point, at most 15 significant digits, no zero before the point (.5, -.25, 8).
std::string DecimalText(double number);
// "yyyy-mm-dd hh:mm:ss".
std::string DateTimeText(double serial);
// "hh:mm:ss" of the time of day; whole days are dropped.
std::string TimeOfDayText(double serial);

// The number at the start of a text ("." decimal point, optional exponent); 0 when there is none.
double NumberOf(std::string_view text);
// 0 for an empty or blank text, else NumberOf.
double NumberOrZero(std::string_view text);
// "hh:mm:ss" read position by position (hours 1-2, minutes 4-5, seconds 7-8).
double TimeText(std::string_view text);
// A date "yyyy-mm-dd" and a time "hh:mm:ss" read position by position, each part rounded.
double StampDate(std::string_view date, std::string_view time);

}  // namespace jxselect
