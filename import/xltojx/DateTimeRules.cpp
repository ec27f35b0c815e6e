/*
 * Reads cell values as moments, whole seconds on the scale of serial dates, and writes moments as
 * text. DateRule and TimeRule first try a real date or a text that reads as one, then a plain
 * number; an empty optional means neither fits. Fractions of a second end in MomentOf, so the text
 * functions work on integers.
 */
#include "import/xltojx/DateTimeRules.h"

#include <cmath>

#include "platform/vb/Conversions.h"
#include "platform/vb/DateTime.h"
#include "platform/vb/Strings.h"

namespace xltojx {
namespace {

// Booleans, dates and empty cells are turned away first, as a conversion could make numbers of
// them.
std::optional<double> PlainNumber(const vb::Variant& value) {
    if (value.holds<bool>() || value.holds<vb::Date>() || value.IsEmpty()) return std::nullopt;
    if (value.IsNumericType()) return vb::CDbl(value);
    if (value.IsString() && vb::IsNumeric(value)) return vb::CDbl(value);
    return std::nullopt;
}

// The value's date or time when it is one, or a text that reads as one.
std::optional<double> DateValueOf(const vb::Variant& value, const ImportLocale& locale) {
    if (value.holds<vb::Date>()) return value.get<vb::Date>().serial;
    if (value.IsString()) return DateOfText(value.get<std::string>(), locale);
    return std::nullopt;
}

// The limit itself is excluded: with 24, "23" passes and "24" does not.
std::optional<int> TwoDigitField(const std::string& text, size_t at, int limit) {
    if (at + 2 > text.size()) return std::nullopt;
    const char a = text[at], b = text[at + 1];
    if (a < '0' || a > '9' || b < '0' || b > '9') return std::nullopt;
    const int n = (a - '0') * 10 + (b - '0');
    return n < limit ? std::optional<int>(n) : std::nullopt;
}

// Right for 0 to 99 only; other values give characters that are no digits.
std::string Pad2(int64_t n) {
    return std::string(1, static_cast<char>('0' + n / 10)) + static_cast<char>('0' + n % 10);
}

}  // namespace

int64_t MomentOf(double serial) {
    // Rounded, since most seconds are no exact binary fraction of a day. 0.25 gives 21600.
    return std::llround(serial * static_cast<double>(kSecondsPerDay));
}

std::optional<int64_t> DateRule(const vb::Variant& value, const ImportLocale& locale) {
    if (const auto date = DateValueOf(value, locale)) return MomentOf(*date);
    const auto number = PlainNumber(value);
    if (!number) return std::nullopt;
    // The plus one lets the last serial day through with a time of day on it; the floor then drops
    // that time.
    if (*number < kLastSerialDate + 1) {
        if (*number < kFirstSerialDate) return std::nullopt;
        return MomentOf(std::floor(*number));
    }
    // A larger number is read by its digits as year, month and day: 20240131 is 2024-01-31. Digits
    // after the eighth are ignored.
    const std::string text = vb::CStr(vb::Variant(*number));
    if (!text.starts_with("20") || text.size() < 8) return std::nullopt;
    for (size_t i = 0; i < 8; ++i)
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
    const int year = std::stoi(text.substr(0, 4)), month = std::stoi(text.substr(4, 2)),
              day = std::stoi(text.substr(6, 2));
    if (month < 1 || month > 12 || day < 1) return std::nullopt;
    const double serial = vb::DateSerial(year, month, day);
    // DateSerial carries surplus days into the next month, so 20240231 comes back as March 2 and
    // is refused here.
    if (vb::Day(serial) != day || vb::Month(serial) != month) return std::nullopt;
    return MomentOf(serial);
}

std::optional<int64_t> TimeRule(const vb::Variant& value, const ImportLocale& locale) {
    if (const auto date = DateValueOf(value, locale)) {
        const int64_t moment = MomentOf(*date);
        return ((moment % kSecondsPerDay) + kSecondsPerDay) % kSecondsPerDay;
    }
    const auto number = PlainNumber(value);
    if (!number) return std::nullopt;
    // A text keeps its leading zero: "083000" is 08:30:00, while the number 83000 has five digits
    // and is no time.
    const std::string text =
        value.IsString() ? vb::Trim(value.get<std::string>()) : vb::CStr(vb::Variant(*number));
    if (text.size() != 6 && text.size() != 4) return std::nullopt;
    const auto hours = TwoDigitField(text, 0, 24), minutes = TwoDigitField(text, 2, 60);
    const auto seconds = text.size() == 6 ? TwoDigitField(text, 4, 60) : std::optional<int>(0);
    if (!hours || !minutes || !seconds) return std::nullopt;
    return int64_t{*hours} * 3600 + *minutes * 60 + *seconds;
}

std::string DateText(int64_t moment) {
    // Rounds down for negative moments too: -1 belongs to day -1, where plain division would give
    // day 0.
    const int64_t days =
        moment >= 0 ? moment / kSecondsPerDay : -((-moment + kSecondsPerDay - 1) / kSecondsPerDay);
    const double serial = static_cast<double>(days);
    const int year = vb::Year(serial), month = vb::Month(serial), day = vb::Day(serial);
    return std::to_string(year / 1000) + std::to_string(year / 100 % 10) + std::to_string(year / 10 % 10) +
           std::to_string(year % 10) + "-" + Pad2(month) + "-" + Pad2(day);
}

std::string TimeText(int64_t moment) {
    // The second modulo lifts negative remainders: -1 becomes 86399, which is 23:59:59.
    const int64_t s = ((moment % kSecondsPerDay) + kSecondsPerDay) % kSecondsPerDay;
    return Pad2(s / 3600) + ":" + Pad2(s / 60 % 60) + ":" + Pad2(s % 60);
}

}  // namespace xltojx
