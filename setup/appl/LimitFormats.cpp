/*
 * Turns cell texts into numbers and derives a numeric field's range and display patterns from its
 * length and decimals. The text helpers all read through NumericValue, so they agree on what
 * counts as a number. Max_Possible and Min_Possible build the widest text the field can hold and
 * read it back as a value.
 */
#include "setup/appl/LimitFormats.h"

#include <cmath>
#include <cstdlib>

#include "platform/vb/Conversions.h"
#include "platform/vb/Error.h"
#include "platform/vb/Format.h"
#include "platform/vb/Strings.h"

namespace jxappl {
namespace {

// The length counts the decimal point: 5 and 2 give "99.99". With decimals equal to or above the
// length no point fits, and the text stays all nines.
std::string Nines(int16_t length, int16_t decimals) {
    std::string text(static_cast<size_t>(std::max<int16_t>(length, 0)), '9');
    const int point = length - decimals;  // 1-based
    if (decimals > 0 && point >= 1 && point <= length) text[static_cast<size_t>(point - 1)] = '.';
    return text;
}

double ValueOf(const std::string& text) {
    return std::strtod(text.c_str(), nullptr);
}

// A negative count gives an empty text; cast unclamped to size_t it would ask for a huge string.
std::string Repeat(int count, char c) {
    return std::string(static_cast<size_t>(std::max(count, 0)), c);
}

}  // namespace

std::optional<double> NumericValue(const std::string& text) {
    if (text.find_first_not_of(' ') == std::string::npos) return std::nullopt;
    try {
        return vb::ParseNumber(text);
    } catch (const vb::Error&) {  // too large for a Double: no number either
        return std::nullopt;
    }
}

bool IsNumericText(const std::string& text) {
    return NumericValue(text).has_value();
}

double CellValue(const std::string& text) {
    return NumericValue(text).value_or(0.0);
}

std::optional<int16_t> WholeNumber16(double value) {
    const double whole = std::nearbyint(value);
    // The range is tested after rounding, so 32767.4 passes as 32767 while 32767.5 becomes 32768
    // and gives nothing.
    if (!std::isfinite(whole) || whole < -32768 || whole > 32767) return std::nullopt;
    return static_cast<int16_t>(whole);
}

std::optional<int16_t> Int16Text(const std::string& text) {
    const std::optional<double> number = NumericValue(text);
    if (!number) return std::nullopt;
    return WholeNumber16(*number);
}

// A blank or non-numeric text gives false, just as a number above the bound does.
bool Not_Above(const std::string& text, double bound) {
    const std::optional<double> number = NumericValue(text);
    return number && *number <= bound;
}

double Max_Possible(int16_t length, int16_t decimals) {
    return ValueOf(Nines(length, decimals));
}

double Min_Possible(int16_t length, int16_t decimals) {
    std::string text = Nines(length, decimals);
    if (length - decimals == 1 || length == 1 || text.empty()) return 0;
    // The sign takes the place of one digit: 5 and 2 give "-9.99", so the range is not symmetric.
    text[0] = '-';
    return ValueOf(text);
}

std::string MaxMin_Format(int16_t length, int16_t decimals) {
    if (decimals > 0) return Repeat(length - decimals - 1, '#') + "." + Repeat(decimals, '0');
    if (decimals == 0) return Repeat(length - 1, '#') + "0";
    return Repeat(length, '#');
}

std::string Limit_Format(int16_t length, int16_t decimals) {
    if (decimals == 0) return Repeat(length, '#') + ".0";
    // One decimal more than MaxMin_Format shows: for 5 and 2 "##.000" against "##.00".
    if (decimals > 0) return Repeat(length - decimals - 1, '#') + "." + Repeat(decimals + 1, '0');
    return Repeat(length + 1, '#');
}

std::string FormatWithPattern(const std::string& text, const std::string& pattern) {
    const std::optional<double> number = NumericValue(text);
    if (!number) return text;
    return FormatNumber(*number, pattern);
}

std::string FormatNumber(double number, const std::string& pattern) {
    return vb::Format(vb::Variant(number), pattern);
}

}  // namespace jxappl
