/*
 * Reads numbers and dates out of cell texts and turns cell values into display text, following the
 * decimal separator and short date form of the locale passed in. The numeric test and the numeric
 * conversion share one parser, so they agree on what counts as a number. A date text goes to the
 * general date parser first and is read by the short date form's field order only when that fails.
 * No state is kept between calls.
 */
#include "import/xltojx/ImportLocale.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "platform/vb/Conversions.h"
#include "platform/vb/DateTime.h"
#include "platform/vb/Format.h"
#include "platform/vb/Strings.h"

namespace xltojx {
namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

// The number in "." form of a numeric text, or nothing.
std::optional<std::string> CanonicalNumber(std::string_view text, const ImportLocale& locale) {
    size_t i = 0, end = text.size();
    while (i < end && IsBlank(text[i])) ++i;
    while (end > i && IsBlank(text[end - 1])) --end;
    std::string number;
    if (i < end && (text[i] == '+' || text[i] == '-')) number += text[i++];
    bool digits = false, separator = false;
    // An empty separator would match at every position without moving on, so "." stands in for it.
    const std::string_view decimal =
        locale.DecimalString.empty() ? std::string_view(".") : locale.DecimalString;
    while (i < end) {
        if (std::isdigit(static_cast<unsigned char>(text[i]))) {
            number += text[i++];
            digits = true;
        } else if (!separator && text.substr(i).starts_with(decimal)) {
            number += '.';
            i += decimal.size();
            // A second separator then ends the loop, and the end check below refuses the text:
            // "1.2.3" is no number.
            separator = true;
        } else {
            break;
        }
    }
    if (!digits) return std::nullopt;
    if (i < end && (text[i] == 'e' || text[i] == 'E')) {
        number += 'E';
        ++i;
        if (i < end && (text[i] == '+' || text[i] == '-')) number += text[i++];
        bool exponent = false;
        while (i < end && std::isdigit(static_cast<unsigned char>(text[i]))) {
            number += text[i++];
            exponent = true;
        }
        // "5E" and "5E+" are refused rather than read as 5.
        if (!exponent) return std::nullopt;
    }
    // Anything left over refuses the whole text. With "," as separator, "1.234" stops at the "."
    // and yields nothing, while "1,5" becomes "1.5".
    if (i != end) return std::nullopt;
    return number;
}

// Expects 0 to 99; a larger value would give a character that is no digit.
std::string TwoDigits(int n) {
    return std::string(1, static_cast<char>('0' + n / 10)) + static_cast<char>('0' + n % 10);
}

// The date of a text in the order of the short date form's day, month and year fields.
std::optional<double> DateByForm(std::string_view text, std::string_view form) {
    // Repeated letters count once: "dd.mm.yyyy" gives "dmy" and "m/d/yy" gives "mdy". A form
    // lacking one of the three fields cannot be used.
    std::string order;
    for (const char c : form) {
        const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if ((lower == 'd' || lower == 'm' || lower == 'y') && order.find(lower) == std::string::npos)
            order += lower;
    }
    if (order.size() != 3) return std::nullopt;
    // A run of non-digits closes a part, so "1. 2. 2024" still makes three. A separator after the
    // third part opens a fourth, which refuses the text.
    std::vector<std::string> parts(1);
    for (const char c : text) {
        if (std::isdigit(static_cast<unsigned char>(c)))
            parts.back() += c;
        else if (!parts.back().empty())
            parts.emplace_back();
        if (parts.size() > 3) return std::nullopt;
    }
    if (parts.size() != 3 || parts[2].empty()) return std::nullopt;
    int day = 0, month = 0, year = 0;
    for (size_t k = 0; k < 3; ++k) {
        if (parts[k].size() > 4) return std::nullopt;
        const int value = std::atoi(parts[k].c_str());
        if (order[k] == 'd') day = value;
        if (order[k] == 'm') month = value;
        // Years of one or two digits pivot at 30: 29 becomes 2029 and 30 becomes 1930. Longer ones
        // are taken as written, so "0050" fails the range check below.
        if (order[k] == 'y') year = parts[k].size() <= 2 ? (value < 30 ? 2000 + value : 1900 + value) : value;
    }
    if (month < 1 || month > 12 || day < 1 || day > 31 || year < 100) return std::nullopt;
    const double serial = vb::DateSerial(year, month, day);
    // DateSerial carries surplus days into the next month: 31 April comes back as 1 May, and the
    // changed day exposes it.
    if (vb::Day(serial) != day) return std::nullopt;
    return serial;
}

}  // namespace

bool IsNumberText(std::string_view text, const ImportLocale& locale) {
    return CanonicalNumber(text, locale).has_value();
}

std::optional<double> NumberOfText(std::string_view text, const ImportLocale& locale) {
    const auto number = CanonicalNumber(text, locale);
    if (!number) return std::nullopt;
    return std::strtod(number->c_str(), nullptr);
}

std::string CellText(const vb::Variant& value, const ImportLocale& locale) {
    if (value.IsEmpty() || value.IsNull() || value.holds<vb::ErrorValue>()) return "";
    if (value.IsString()) return value.get<std::string>();
    if (value.holds<bool>()) return value.get<bool>() ? "True" : "False";
    if (value.holds<vb::Date>()) {
        const double serial = value.get<vb::Date>().serial;
        std::string text = vb::Format(value, locale.ShortDate);
        const int64_t seconds = std::llround(serial * 86400.0);
        // The second modulo keeps the result within 0 to 86399 for a negative serial too. A serial
        // ending in .75 gives 64800, shown as 18:00:00; midnight adds no time.
        const int64_t ofDay = ((seconds % 86400) + 86400) % 86400;
        if (ofDay != 0)
            text += " " + TwoDigits(static_cast<int>(ofDay / 3600)) + ":" +
                    TwoDigits(static_cast<int>(ofDay / 60 % 60)) + ":" +
                    TwoDigits(static_cast<int>(ofDay % 60));
        return text;
    }
    std::string text = vb::CStr(value);
    // Only numeric types are changed here; strings have already been returned as they are, with
    // their own "." intact.
    if (value.IsNumericType() && locale.DecimalString != ".")
        text = vb::Replace(text, ".", locale.DecimalString);
    return text;
}

std::optional<double> DateOfText(std::string_view text, const ImportLocale& locale) {
    double serial = 0;
    if (vb::TryParseDate(text, serial)) return serial;
    return DateByForm(vb::Trim(text), locale.ShortDate);
}

}  // namespace xltojx
