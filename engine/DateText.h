#pragma once
// The engine's date and time forms: date numbers (days since 1899-12-30, the time as the fraction),
// two-digit record years, sortable date keys and time texts.
#include <string>
#include <string_view>

namespace jxaccess {

// "24-05-01" -> "2024-05-01", "50-01-01" -> "1950-01-01"; years 50 to 99 are 19xx. A text beginning
// with two blanks gets two blanks in front.
std::string AddCentury(std::string_view text);
// Orders two texts as their AddCentury forms order (negative, zero, positive), without making them.
int CompareWithCentury(std::string_view a, std::string_view b);

// "yyyy-mm-ddhh:mm:ss", to the nearest second.
std::string GetDateTimeKey(double date);
double DateTimeKeyToDate(std::string_view key);
// "yyyy-mm-dd hh:mm:ss", to the nearest second.
std::string DateTimeText(double date);

// "hh:mm:ss", "mm:ss" or "ss" as a fraction of a day; 24:00:00 is 1.
double ParseTimeText(std::string_view text);

// Every character c becomes 255 - c, so inverted texts of one length sort in reverse.
std::string InvertText(std::string_view text);

}  // namespace jxaccess
