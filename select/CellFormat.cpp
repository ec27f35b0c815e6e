/*
 * Writes numbers by a column's pattern without the general Format wherever the outcome can be
 * worked out from digits alone. The constructor decides once whether the pattern is plain; after
 * that a number is reduced to a count of units of its last decimal, and Layout turns those digits
 * into text. Where the short way does not apply, Apply falls back on Format, while ApplyToDecimal
 * returns nothing and leaves the choice to its caller.
 */
#include "select/CellFormat.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "platform/vb/Format.h"

namespace jxselect {

CellFormat::CellFormat(std::string pattern) : pattern_(std::move(pattern)) {
    // For "##0.00" the scan passes two "#", sets minInteger_ to 1 and counts two decimals, ending
    // at the pattern's end: plain, with scale_ 100.
    size_t i = 0;
    while (i < pattern_.size() && pattern_[i] == '#') ++i;
    if (i < pattern_.size() && pattern_[i] == '0') {
        minInteger_ = 1;
        ++i;
    }
    if (i < pattern_.size() && pattern_[i] == '.') {
        ++i;
        while (i < pattern_.size() && pattern_[i] == '0') {
            ++decimals_;
            ++i;
        }
        // A point with no "0" after it, as in "0.", leaves plain_ false.
        if (decimals_ == 0) return;
    }
    // The scan must reach the end, so "#,##0" or "0.00%" goes to Format. So does a pattern of "#"
    // alone, which has no "0".
    plain_ = i == pattern_.size() && (minInteger_ > 0 || decimals_ > 0);
    scale_ = std::pow(10.0, decimals_);
}

std::string CellFormat::Apply(const vb::Variant& value) const {
    if (!plain_ || !value.holds<double>()) return vb::Format(value, pattern_);
    const double x = value.get<double>();
    const double scaled = std::fabs(x) * scale_;
    // Near a half, and for magnitudes beyond exact whole numbers, Format's own decimal rounding decides.
    const double fraction = scaled - std::floor(scaled);
    // 1.005 with two decimals scales to just under 100.5, too close to a half to round here. The
    // finite and size tests must precede llround, and they keep the units within the digit buffer.
    if (!std::isfinite(scaled) || scaled >= 1e15 || std::fabs(fraction - 0.5) < 1e-6)
        return vb::Format(value, pattern_);
    const auto units = static_cast<int64_t>(std::llround(scaled));
    // A small negative such as -0.001 under "0.00" rounds to 0 units; Format decides how that is
    // written.
    if (units == 0 && x < 0) return vb::Format(value, pattern_);
    char digits[24];
    const auto count = static_cast<size_t>(std::to_chars(digits, digits + sizeof digits, units).ptr - digits);
    std::string text;
    Layout(x < 0, std::string_view(digits, count), text);
    return text;
}

namespace {

// Digits enough below 10^15 that the double's rounding never reaches the last unit.
constexpr size_t kMostUnits = 14;

}  // namespace

std::optional<std::string> CellFormat::ApplyToDecimal(std::string_view text) const {
    std::string shown;
    if (!WriteDecimal(text, shown)) return std::nullopt;
    return shown;
}

// The result points into `text` or `scratch`, so it is good only while that one lives unchanged.
std::optional<std::string_view> CellFormat::ApplyToDecimal(std::string_view text,
                                                           std::string& scratch) const {
    if (ShownAsWritten(text)) return text;
    if (!WriteDecimal(text, scratch)) return std::nullopt;
    return std::string_view(scratch);
}

bool CellFormat::ShownAsWritten(std::string_view text) const {
    if (!plain_) return false;
    size_t i = 0;
    const bool negative = !text.empty() && text[0] == '-';
    if (negative) ++i;
    const size_t integerBegin = i;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
    const size_t integer = i - integerBegin;
    // "007" and ".5" are not in the form Layout writes, so they are left to WriteDecimal.
    if (integer == 0 || (integer > 1 && text[integerBegin] == '0')) return false;
    const bool zeroInteger = text[integerBegin] == '0';
    // Under "#.00" the text "0.50" has to become ".50".
    if (zeroInteger && minInteger_ == 0) return false;
    if (decimals_ > 0) {
        if (i == text.size() || text[i] != '.') return false;
        ++i;
    }
    if (text.size() - i != static_cast<size_t>(decimals_)) return false;
    // Leading zeros do not count, as in WriteDecimal: "0.05" has one significant digit.
    size_t significant = zeroInteger ? 0 : integer;
    for (; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
        if (significant > 0 || text[i] != '0') ++significant;
    }
    // Format writes minus zero its own way.
    if (negative && significant == 0) return false;
    return significant <= kMostUnits;
}

bool CellFormat::WriteDecimal(std::string_view text, std::string& shown) const {
    if (!plain_) return false;
    size_t i = 0;
    const bool negative = !text.empty() && text[0] == '-';
    if (negative) ++i;
    char units[kMostUnits];
    size_t count = 0;
    int digits = 0, decimals = 0;
    bool point = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '.' && !point) {
            point = true;
            continue;
        }
        if (c < '0' || c > '9') return false;
        ++digits;
        decimals += point ? 1 : 0;
        // A leading zero is not stored but has already been counted, so "0.05" gives units "5"
        // with 2 decimals.
        if (count == 0 && c == '0') continue;
        if (count == kMostUnits) return false;
        units[count++] = c;
    }
    // More decimals than the pattern has would need rounding, which is not done here. Texts
    // without a digit, such as "-" or ".", are refused too.
    if (digits == 0 || decimals > decimals_) return false;
    // Pads to the pattern's unit: "1.5" under "0.00" becomes "150". Zero stays without digits and
    // is passed on as "0".
    for (int d = decimals; d < decimals_ && count > 0; ++d) {
        if (count == kMostUnits) return false;
        units[count++] = '0';
    }
    // Format writes minus zero its own way.
    if (count == 0 && negative) return false;
    Layout(negative, count == 0 ? std::string_view("0") : std::string_view(units, count), shown);
    return true;
}

void CellFormat::Layout(bool negative, std::string_view digits, std::string& text) const {
    // The digits of the units, with zeros in front up to one before the point.
    const size_t count = digits.size();
    const auto decimals = static_cast<size_t>(decimals_);
    const size_t width = std::max(count, decimals + 1), zeros = width - count, integer = width - decimals;
    auto digit = [&](size_t i) { return i < zeros ? '0' : digits[i - zeros]; };
    // Units "5" with 2 decimals have width 3, of which 1 is integer, giving "0.05" when
    // minInteger_ is 1 and ".05" when it is 0.
    const bool whole = integer != 1 || digit(0) != '0' || minInteger_ > 0;
    // The text starts out as all points, so the loop only has to step over the one it keeps.
    text.assign((negative ? 1 : 0) + (whole ? integer : 0) + (decimals > 0 ? decimals + 1 : 0), '.');
    char* out = text.data();
    if (negative) *out++ = '-';
    for (size_t i = whole ? 0 : integer; i < width; ++i) {
        if (i == integer) ++out;  // the point
        *out++ = digit(i);
    }
}

}  // namespace jxselect
