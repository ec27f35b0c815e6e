#pragma once
// Which cell styles of a workbook show their numbers as dates or times.
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace xlsx {

// True for a number format code that shows a date or a time ("yyyy-mm-dd", "h:mm AM/PM",
// "[h]:mm"); texts in quotes, escaped characters and colour or locale sections do not count.
bool IsDateFormatCode(std::string_view code);
// The built-in formats that are dates or times.
bool IsBuiltInDateFormat(int id);

// Per style index (the cell's "s"): whether its number format is a date or time format.
std::vector<bool> DateStyles(const std::vector<int>& styleFormats,
                             const std::map<int, std::string>& customFormats);

}  // namespace xlsx
