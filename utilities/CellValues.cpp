#include "utilities/CellValues.h"

#include "engine/TextConventions.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/DateTime.h"
#include "platform/vb/Format.h"
#include "platform/vb/Variant.h"

namespace jxutil {
namespace {

// Digits the plain form below takes: far below where the general reading could overflow.
constexpr size_t kPlainDigits = 15;
constexpr const char* kMidnight = " 00:00:00";
constexpr const char* kTimeDay = "1899-12-30 ";

bool Digit(char c) {
    return c >= '0' && c <= '9';
}

// Whether `text[at, at + count)` are digits; their value in `value`.
bool Digits(std::string_view text, size_t at, size_t count, int& value) {
    value = 0;
    for (size_t i = at; i < at + count; ++i) {
        if (!Digit(text[i])) return false;
        value = value * 10 + (text[i] - '0');
    }
    return true;
}

// An optional minus, digits and an optional point with digits: the form every export of a number
// column has, which is a number without the general reading's scan.
bool PlainNumber(std::string_view text) {
    size_t i = text.starts_with('-') ? 1 : 0;
    const size_t start = i;
    while (i < text.size() && Digit(text[i])) ++i;
    size_t digits = i - start;
    if (digits == 0) return false;
    if (i < text.size() && text[i] == '.') {
        const size_t fraction = ++i;
        while (i < text.size() && Digit(text[i])) ++i;
        if (i == fraction) return false;
        digits += i - fraction;
    }
    return i == text.size() && digits <= kPlainDigits;
}

int DaysInMonth(int year, int month) {
    constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : kDays[month - 1];
}

// "yyyy-mm-dd" naming a day, which the general reading gives back unchanged at midnight.
bool PlainDate(std::string_view text) {
    int year = 0, month = 0, day = 0;
    return text.size() == 10 && text[4] == '-' && text[7] == '-' && Digits(text, 0, 4, year) &&
           Digits(text, 5, 2, month) && Digits(text, 8, 2, day) && year >= 1000 && month >= 1 &&
           month <= 12 && day >= 1 && day <= DaysInMonth(year, month);
}

// "hh:mm:ss" within a day, which the general reading gives back unchanged on the time day.
bool PlainTime(std::string_view text) {
    int hour = 0, minute = 0, second = 0;
    return text.size() == 8 && text[2] == ':' && text[5] == ':' && Digits(text, 0, 2, hour) &&
           Digits(text, 3, 2, minute) && Digits(text, 6, 2, second) && hour < 24 && minute < 60 &&
           second < 60;
}

}  // namespace

std::optional<double> CellNumber(std::string_view text) {
    if (!PlainNumber(text) && !vb::IsNumeric(vb::Variant(std::string(text)))) return std::nullopt;
    return jxaccess::TextToNumber(text);
}

std::optional<std::string> CellDateTime(std::string_view text) {
    if (PlainDate(text)) return std::string(text) + kMidnight;
    if (PlainTime(text)) return kTimeDay + std::string(text);
    const vb::Variant value{std::string(text)};
    if (!vb::IsDate(value)) return std::nullopt;
    return vb::Format(vb::Variant::FromDate(vb::CDate(value)), "yyyy-mm-dd hh:mm:ss");
}

}  // namespace jxutil
