#pragma once
// What a numeric field of a given length and decimals can hold, and the display patterns of its
// range and limits. Also the editor's numeric test of cell texts.
#include <cstdint>
#include <optional>
#include <string>

namespace jxappl {

// The value of a text read whole by the platform's number reading (blanks around, a sign, a
// point); nothing for a blank text or no number. The one reading behind the ones below.
std::optional<double> NumericValue(const std::string& text);
// Read whole by the platform's number reading (blanks around, a sign, a point); blank is no number.
bool IsNumericText(const std::string& text);
// The value of a numeric text, 0 for any other text (the grid's numeric reading).
double CellValue(const std::string& text);
// The nearest whole number (half to even) when it is a 16-bit number.
std::optional<int16_t> WholeNumber16(double value);
// The 16-bit whole number a numeric text converts to; nothing when it is not numeric or too large.
std::optional<int16_t> Int16Text(const std::string& text);

bool Not_Above(const std::string& text, double bound);
double Max_Possible(int16_t length, int16_t decimals);
double Min_Possible(int16_t length, int16_t decimals);
std::string MaxMin_Format(int16_t length, int16_t decimals);
std::string Limit_Format(int16_t length, int16_t decimals);
// A numeric text formatted with the pattern (halves away from zero); any other text unchanged.
std::string FormatWithPattern(const std::string& text, const std::string& pattern);
// A number formatted with the pattern, as FormatWithPattern formats the text it reads.
std::string FormatNumber(double number, const std::string& pattern);

}  // namespace jxappl
