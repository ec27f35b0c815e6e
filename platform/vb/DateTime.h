#pragma once
// Dates as the language keeps them: a serial double counting days from 1899-12-30, the time of day
// as the fraction. Before the origin the integer part counts days back and the fraction is still the
// time of day, taken in absolute value (-1.25 is 1899-12-29 06:00).
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/vb/Variant.h"

namespace vb {

// First day of the week (Weekday, DatePart, DateDiff, WeekdayName).
inline constexpr int vbUseSystemDayOfWeek = 0;
inline constexpr int vbSunday = 1;
inline constexpr int vbMonday = 2;
inline constexpr int vbTuesday = 3;
inline constexpr int vbWednesday = 4;
inline constexpr int vbThursday = 5;
inline constexpr int vbFriday = 6;
inline constexpr int vbSaturday = 7;

// First week of the year (DatePart "ww", DateDiff "ww" does not use it).
inline constexpr int vbUseSystem = 0;
inline constexpr int vbFirstJan1 = 1;
inline constexpr int vbFirstFourDays = 2;
inline constexpr int vbFirstFullWeek = 3;

// Out-of-range parts carry into the next larger unit (month 13, day 0, hour 25, negative months).
double DateSerial(int year, int month, int day);
double TimeSerial(int hour, int minute, int second);

int Year(double serial);
int Month(double serial);
int Day(double serial);
int Hour(double serial);
int Minute(double serial);
int Second(double serial);
// 1..7, 1 being firstDayOfWeek.
int Weekday(double serial, int firstDayOfWeek = vbSunday);

// Intervals: "yyyy", "q", "m", "y", "d", "w", "ww", "h", "n", "s" (any case). Month steps clamp to the
// last day of the target month. An unknown interval raises 5.
double DateAdd(std::string_view interval, double number, double serial);
int64_t DateDiff(std::string_view interval, double date1, double date2, int firstDayOfWeek = vbSunday,
                 int firstWeekOfYear = vbFirstJan1);
int DatePart(std::string_view interval, double serial, int firstDayOfWeek = vbSunday,
             int firstWeekOfYear = vbFirstJan1);

// The clock. Now and Time in whole seconds, Timer with the fraction. Named CurrentDate rather than
// Date, which is the Variant's date type.
double Now();
double CurrentDate();
double Time();
// Seconds since midnight.
double Timer();
// Freezes the clock at the given serial until ResetClockForTesting.
void SetClockForTesting(double serial);
void ResetClockForTesting();

// Recognises, independent of locale: "yyyy-mm-dd", "yyyy-mm-dd hh:mm[:ss]", "hh:mm[:ss]" with an
// optional AM/PM, "mm/dd/yyyy", "mm/dd/yy", "dd-mmm-yyyy", and month names ("January 5, 2001",
// "5 Jan 2001"). Leaves serial untouched when the text is no date.
bool TryParseDate(std::string_view text, double& serial);
// The general form: "yyyy-mm-dd" at midnight, "hh:mm:ss" on day 0, else "yyyy-mm-dd hh:mm:ss".
std::string DateToString(double serial);

// True for Date values and for strings TryParseDate recognises.
bool IsDate(const Variant& value);
// The date (time dropped) or the time (date dropped) of a date text; 13 when it is none.
double DateValue(std::string_view text);
double TimeValue(std::string_view text);

// "January" / "Jan"; 5 for a month outside 1..12.
std::string MonthName(int month, bool abbreviate = false);
// weekday counts from firstDayOfWeek (1 = that day); 5 outside 1..7.
std::string WeekdayName(int weekday, bool abbreviate = false, int firstDayOfWeek = vbSunday);

}  // namespace vb
