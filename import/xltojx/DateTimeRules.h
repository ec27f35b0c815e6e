#pragma once
// How a date column and a time column turn cell values into dates and times, and the texts of
// both. Moments are whole seconds counted from serial 0 (1899-12-30 00:00:00).
#include <cstdint>
#include <optional>
#include <string>

#include "import/xltojx/ImportLocale.h"
#include "platform/vb/Variant.h"

namespace xltojx {

// The last serial the date rule takes (2099-12-31) and the first (1900-01-01).
inline constexpr double kLastSerialDate = 73050;
inline constexpr double kFirstSerialDate = 2;

// A date cell's moment: a date value or date text as it is, a serial from 1900-01-01, a number
// yyyymmdd beginning "20"; nothing otherwise.
std::optional<int64_t> DateRule(const vb::Variant& value, const ImportLocale& locale);
// A time cell's seconds of the day: a date or time value or text, hhmmss or hhmm; nothing otherwise.
std::optional<int64_t> TimeRule(const vb::Variant& value, const ImportLocale& locale);

std::string DateText(int64_t moment);  // "yyyy-mm-dd"
std::string TimeText(int64_t moment);  // "hh:mm:ss"
int64_t MomentOf(double serial);
inline constexpr int64_t kSecondsPerDay = 86400;

}  // namespace xltojx
