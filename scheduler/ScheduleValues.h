#pragma once
// The value forms of the schedule file. A reader returns nothing for a value that does not convert,
// so that the property keeps what it had.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace sched {

// The whole value as a number, halves to even, within 16 bits.
std::optional<int16_t> ReadInteger(std::string_view value);
// The whole value as a number, halves to even, within 32 bits.
std::optional<int32_t> ReadLong(std::string_view value);
// The number the value begins with (0 when none).
double ReadLeadingNumber(std::string_view value);
// The leading number, halves to even, within 16 or 32 bits.
std::optional<int16_t> ReadLeadingInteger(std::string_view value);
std::optional<int32_t> ReadLeadingLong(std::string_view value);
// True exactly for "TRUE" in any case.
bool ReadFlag(std::string_view value);
// "True"/"False" in any case, or a number (0 False).
std::optional<bool> ReadBooleanText(std::string_view value);
// A decimal with "." or "," as separator.
std::optional<double> ReadDecimal(std::string_view value);

std::string BooleanText(bool value);  // "True" / "False"
std::string FlagText(bool value);     // "TRUE" / "FALSE"
// A day serial as the file keeps it: up to 15 significant digits, "." always.
std::string DayNumber(double value);

}  // namespace sched
