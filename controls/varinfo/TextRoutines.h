#pragma once
// The small text and path routines the variable editor and the application editor share.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace jxvarinfo {

// Element 0 the number of fields (as text), 1 to n the fields: split at TABs when the line holds
// one, else at commas; enclosing double quotes dropped; each field trimmed. A field that is a lone
// double quote raises 5.
std::vector<std::string> SplitDelimitedLine(std::string_view line);
// The part up to and including the last "\"; "" when there is none.
std::string Get_Path(std::string_view filename);
// The text after the last "\", cut before its last ".".
std::string FileNameOnly(std::string_view text);
// The text before its first NUL.
std::string Text_BeforeNull(std::string_view text);

// Not empty after trimming, and a number to the platform's numeric test.
bool IsNumberText(std::string_view text);
// The text's number, or nothing when IsNumberText refuses it.
std::optional<double> NumberOf(std::string_view text);
// The leading number of the text (0 when it begins with none), halves to even, when it fits 16 bits.
std::optional<int16_t> LeadingInt16(std::string_view text);
// The leading number rounded as above and clamped to 16 bits, for number pictures built on the fly.
int16_t LeadingWhole(std::string_view text);
// The text as a 16-bit member takes it (a number, halves to even); nothing when it does not convert.
std::optional<int16_t> ToInt16(std::string_view text);
// The number between the first "V" and the first " -" of a list item ("V3 - Weight" gives 3).
std::optional<int16_t> VariableNumberOf(std::string_view item);

}  // namespace jxvarinfo
