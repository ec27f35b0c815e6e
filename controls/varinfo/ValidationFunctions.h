#pragma once
// The checks of a variable's definition that the variable editor control and the application
// editor's row validation share. A failing check shows its message (OK only) and returns false.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace jxvarinfo {

// A message box with the text, the title and an OK button.
void Show_Invalid(const std::string& title, const std::string& text);

bool Check_Name(std::string_view name);
bool Check_Length(std::string_view length);
bool Check_Decimal(std::string_view decimals, std::string_view length);
// The formula in upper case; variableCount the number of the template's variables, nothing when
// the host gave no list (references are then not checked).
bool Check_Calculation(std::string_view formula, std::optional<int> variableCount);
// No `*`, `!`, `/`, `<`, `>`, `|` or double quote; shows nothing.
bool Check_FileText(std::string_view text);
bool Check_SamplingPlan(std::string_view text);
bool Check_XRef(std::string_view text);
bool Check_AvgCount(std::string_view text);

// The largest and smallest values a length and number of decimals hold (± the largest double
// beyond its range).
double Max_Possible(int16_t length, int16_t decimals);
double Min_Possible(int16_t length, int16_t decimals);

// Number pictures: the value format of Max and Min ("###.00"), the limit format with one more
// decimal ("###.000").
std::string ValueFormat(int16_t length, int16_t decimals);
std::string LimitFormat(int16_t length, int16_t decimals);
// The number written with a picture.
std::string FormatWith(double number, const std::string& picture);

// The prefixes of the live values the live value server dispatches on: "DDE:", "OPC:", "DNA:".
bool Is_LiveAddress(std::string_view text);

}  // namespace jxvarinfo
