/*
 * Turns a Variant and a pattern text into display text. The value is first classified as null,
 * number, date or text, while the pattern is split at its semicolons and each section is parsed
 * both as a number mask and as a list of date tokens. The sign of the value picks the section, and
 * the section's own letters decide whether the number or the date reading applies. Numbers go from
 * Double to decimal digits, are rounded there and are then laid out along the mask. Parsed
 * patterns are cached per thread, so a reference into a cache must be used up before another
 * pattern is looked up. The fixed-style functions build a mask text and share the same rendering.
 */
#include "platform/vb/Format.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/vb/Conversions.h"
#include "platform/vb/DateParts.h"
#include "platform/vb/DateTime.h"
#include "platform/vb/Error.h"
#include "platform/vb/Rounding.h"

namespace vb {

namespace {

// The regional settings every format uses.
namespace regional {
constexpr char kDecimalPoint = '.';
constexpr char kThousandsSeparator = ',';
constexpr char kDateSeparator = '/';
constexpr char kTimeSeparator = ':';
// Written for the AMPM marker; the AM/PM and A/P markers take their letters from the pattern
// instead.
constexpr const char* kAm = "AM";
constexpr const char* kPm = "PM";
constexpr const char* kCurrencySymbol = "$";
// This default and the three flags below apply when a caller passes -1 decimals or vbUseDefault to
// FormatFixed.
constexpr int kDigitsAfterDecimal = 2;
constexpr bool kLeadingDigit = true;
constexpr bool kParensForNegatives = false;
constexpr bool kGroupDigits = true;
// These four are written in the notation DateTokens reads. In the time patterns mm means minutes
// because it directly follows an hour field.
constexpr std::string_view kShortDate = "yyyy-mm-dd";
constexpr std::string_view kLongDate = "dddd, mmmm d, yyyy";
constexpr std::string_view kShortTime = "hh:mm";
constexpr std::string_view kLongTime = "hh:mm:ss";
}  // namespace regional

std::string FormatLower(std::string_view text) {
    std::string out;
    // The cast to unsigned char is required: std::tolower is undefined for negative values, which
    // a plain char above 127 can have.
    for (char c : text) out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// --- the value being formatted -----------------------------------------------------------------

struct Value {
    enum Kind { Null, Number, Date, Text } kind;
    double number = 0;  // the number, or the serial of a date
    // Filled for the Text kind and left empty for the others; number is likewise meaningless for
    // Null and Text.
    std::string text;
};

// The order of the tests decides the kind. A string is tried as a number before it is tried as a
// date, so numeric text follows the number rules, and text that is neither is kept unchanged.
Value Classify(const Variant& v) {
    if (v.IsNull()) return {Value::Null, 0, {}};
    // An Empty value counts as text without characters, so a pattern yields "" for it rather than
    // a formatted zero.
    if (v.IsEmpty()) return {Value::Text, 0, {}};
    if (v.holds<vb::Date>()) return {Value::Date, v.get<vb::Date>().serial, {}};
    if (v.IsString()) {
        const std::string& s = v.get<std::string>();
        if (std::optional<double> n = ParseNumber(s)) return {Value::Number, *n, {}};
        double serial = 0;
        if (TryParseDate(s, serial)) return {Value::Date, serial, {}};
        return {Value::Text, 0, s};
    }
    if (v.IsNumericType()) return {Value::Number, CDbl(v), {}};
    return {Value::Text, 0, CStr(v)};
}

// --- pattern text ------------------------------------------------------------------------------

// The ";"-separated sections of a pattern; separators inside quotes or after "\" do not count.
std::vector<std::string_view> Sections(std::string_view pattern) {
    // The result has at least one entry, since the tail is added after the loop, so callers may
    // index [0]. "0;" gives "0" and an empty second section. The entries are views into pattern
    // and live no longer than it does.
    std::vector<std::string_view> sections;
    size_t start = 0;
    bool quoted = false;
    for (size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '"') {
            quoted = !quoted;
        } else if (!quoted && pattern[i] == '\\') {
            // Steps over the escaped character so that "\;" does not split. After a trailing
            // backslash i passes the end, which the loop condition tolerates.
            ++i;
        } else if (!quoted && pattern[i] == ';') {
            sections.push_back(pattern.substr(start, i - start));
            start = i + 1;
        }
    }
    sections.push_back(pattern.substr(start));
    return sections;
}

// Reads a quoted or escaped literal at pattern[i] into out and advances i past it; false when
// pattern[i] starts neither.
bool TakeLiteral(std::string_view pattern, size_t& i, std::string& out) {
    if (pattern[i] == '"') {
        const size_t end = pattern.find('"', i + 1);
        // A quote that is not closed takes the rest of the pattern as its literal.
        const size_t stop = end == std::string_view::npos ? pattern.size() : end;
        out.append(pattern.substr(i + 1, stop - i - 1));
        i = stop == pattern.size() ? stop : stop + 1;
        return true;
    }
    if (pattern[i] == '\\') {
        if (i + 1 < pattern.size()) out += pattern[i + 1];
        // A lone backslash at the end adds nothing and leaves i one past the size, so callers must
        // loop on i < size and not on i != size.
        i += 2;
        return true;
    }
    return false;
}

// --- decimal digits ----------------------------------------------------------------------------

// A non-negative number as its 15 significant digits: value = 0.digits * 10^pointPos.
struct Decimal {
    // First digit is non-zero except for zero itself, which is {"0", 1}. 1234.5 is
    // "123450000000000" with pointPos 4.
    std::string digits;
    int pointPos = 0;
};

constexpr size_t kSignificantDigits = 15;

// A whole number below 10^15 has no more than 15 digits: they are its significant ones, exactly.
bool IsShortWhole(double x) {
    // The upper bound also keeps the cast in WholeDigits within uint64_t. Zero is left out because
    // ToDecimal and RoundedDigitsOf handle it before asking.
    return x > 0 && x < 1e15 && x == std::floor(x);
}

std::string WholeDigits(double shortWhole) {
    // Sixteen bytes hold the 15 digits at most; std::to_chars writes no terminator, so the string
    // is built from the end pointer.
    char buf[kSignificantDigits + 1];
    const char* end = std::to_chars(buf, buf + sizeof buf, static_cast<uint64_t>(shortWhole)).ptr;
    return std::string(static_cast<const char*>(buf), end);
}

Decimal ToDecimal(double x) {
    if (x == 0) return {"0", 1};
    // Infinity and NaN have no digits to show and raise 6. NaN compares unequal to zero, so it
    // does reach this test.
    if (!std::isfinite(x)) throw Error(err::Overflow);
    if (IsShortWhole(x)) {
        std::string digits = WholeDigits(x);
        const int count = static_cast<int>(digits.size());
        // Pads to the 15 digits the scientific path delivers: 120 becomes "120000000000000" with
        // pointPos 3.
        digits.append(kSignificantDigits - digits.size(), '0');
        return {std::move(digits), count};
    }
    // "d.dddddddddddddde±XX", correctly rounded.
    char buf[32];
    // Precision 14 plus the digit before the point makes 15 significant digits. 1234.5 is written
    // "1.23450000000000e+03".
    const char* end = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::scientific, 14).ptr;
    const char* e = std::find(static_cast<const char*>(buf), end, 'e');
    std::string digits;
    digits.reserve(15);
    for (const char* p = buf; p != e; ++p) {
        if (*p >= '0' && *p <= '9') digits += *p;
    }
    int exponent = 0;
    // std::from_chars accepts a minus but no plus, so a plus has to be skipped by hand.
    std::from_chars(e + (e[1] == '+' ? 2 : 1), end, exponent);
    // The notation has one digit before the point while Decimal has none, hence one more power of
    // ten.
    return {std::move(digits), exponent + 1};
}

// The integer and fraction digits of a number already rounded to `decimals` places; the integer
// digits carry no leading zeros ("" for zero). Digits beyond the 15 significant ones show as zeros.
struct Digits {
    std::string integer;
    std::string fraction;
    // Tests the digits shown rather than the original value, so 0.001 at two places counts as
    // zero.
    bool IsZero() const { return integer.empty() && fraction.find_first_not_of('0') == std::string::npos; }
};

// Cuts and does not round, so the caller must have rounded already. 0.05 at two places has digits
// "5..." and pointPos -1: keep is 1, scaled "5" is padded to "05", and the result is an empty
// integer part with fraction "05".
Digits DigitsOf(const Decimal& d, int decimals) {
    const int keep = d.pointPos + decimals;
    std::string scaled;  // the value times 10^decimals, as an integer
    if (keep > 0) {
        scaled = d.digits.substr(0, std::min<size_t>(keep, d.digits.size()));
        scaled.append(keep - scaled.size(), '0');
    }
    // Guarantees at least decimals characters; without it the subtraction in the next substr would
    // wrap around for small values.
    if (static_cast<int>(scaled.size()) < decimals) scaled.insert(0, decimals - scaled.size(), '0');
    Digits r;
    r.fraction = scaled.substr(scaled.size() - decimals);
    r.integer = scaled.substr(0, scaled.size() - decimals);
    // When there are just zeros, or nothing at all, find_first_not_of returns npos and erase
    // empties the string, which is the "" that stands for zero.
    r.integer.erase(0, r.integer.find_first_not_of('0'));
    return r;
}

Digits DigitsOf(double x, int decimals) {
    return DigitsOf(ToDecimal(x), decimals);
}

// The digits of RoundHalfAway(x, decimals) for a non-negative x, read from the one conversion of x
// instead of converting the rounded value back and forth: a whole column pays this per cell.
Digits RoundedDigitsOf(double x, int decimals) {
    // Past this the rounded value could be subnormal and lose digits; such patterns take the long way.
    constexpr int kMostDecimals = 300;
    if (decimals > kMostDecimals) return DigitsOf(RoundHalfAway(x, decimals), decimals);
    if (x == 0) return DigitsOf(0.0, decimals);
    // Nothing to round: the whole digits, and zeros for the places.
    if (IsShortWhole(x)) return Digits{WholeDigits(x), std::string(static_cast<size_t>(decimals), '0')};
    // Rounding works on the 15 decimal digits and not on the binary value. 1.005 is stored
    // slightly below itself, yet its digits are "1005...", so at two places keep is 3, kept is
    // 100, the next digit 5 raises it to 101 and the result is 1.01.
    const Decimal d = ToDecimal(x);
    const int keep = d.pointPos + decimals;  // the digits down to 10^-decimals
    // Nothing lies beyond the last place shown, so there is no digit to round on and DigitsOf
    // merely pads with zeros.
    if (keep >= static_cast<int>(d.digits.size())) return DigitsOf(d, decimals);
    // The value is below a tenth of the last place, so it cannot round up. With keep equal to 0 it
    // still can: 0.006 at two places keeps no digit, but the 6 lifts kept to 1, giving 0.01.
    if (keep < 0) return DigitsOf(0.0, decimals);
    int64_t kept = 0;
    // keep is at most 14 here, so kept cannot overflow.
    for (int i = 0; i < keep; ++i) kept = kept * 10 + (d.digits[i] - '0');
    if (d.digits[keep] >= '5') ++kept;
    if (kept == 0) return DigitsOf(0.0, decimals);
    // Up to 15 digits survive the trip through a Double, so these are the digits the rounded value shows.
    std::string digits = std::to_string(kept);
    // Derived from the new digit count so that a carry moves the point: 9.996 at two places goes
    // from 999 to 1000, four digits less two decimals, and shows as 10.00.
    const int pointPos = static_cast<int>(digits.size()) - decimals;
    return DigitsOf(Decimal{std::move(digits), pointPos}, decimals);
}

double PowerOfTen(int exponent) {
    return std::pow(10.0, exponent);
}

void AppendGrouped(std::string& out, const std::string& digits) {
    for (size_t i = 0; i < digits.size(); ++i) {
        // A separator precedes a digit when the digits still to come, itself included, are a
        // multiple of three: "1234567" gets one before the 2 and one before the 5.
        if (i > 0 && (digits.size() - i) % 3 == 0) out += regional::kThousandsSeparator;
        out += digits[i];
    }
}

// --- number sections ---------------------------------------------------------------------------

class NumberMask {
public:
    // Parsing happens once here and Render is const, so a cached mask can serve any number of
    // values. The mask copies its literals and keeps no view into the section.
    explicit NumberMask(std::string_view section) { Parse(section); }

    // Formats a non-negative number; `zero` tells whether the shown value rounded to zero.
    std::string Render(double x, bool& zero) const {
        // A flag and not a count: a second % in the mask is printed but does not scale again.
        if (percent_) x *= 100;
        // One division per comma after the integer placeholders: "0,," shows 1234567 as 1.
        for (int i = 0; i < scale_; ++i) x /= 1000;
        int exponent = 0;
        if (hasExponent_ && x != 0) {
            const int places = static_cast<int>(intPlaces_.size());
            // Leaves as many integer digits as the mask has integer placeholders. 12345 with
            // "0.00E+00" has pointPos 5 and one place, so the exponent is 4 and 1.2345 is rounded
            // to 1.23.
            exponent = ToDecimal(x).pointPos - places;
            // Uses a positive power in both directions, because negative powers of ten have no
            // exact Double.
            x = exponent >= 0 ? x / PowerOfTen(exponent) : x * PowerOfTen(-exponent);
            x = RoundHalfAway(x, decPlaces_);
            // 9.96 with one decimal rounds to 10.0: one more power of ten.
            if (places > 0 && x >= PowerOfTen(places)) {
                ++exponent;
                x = RoundHalfAway(x / 10, decPlaces_);
            }
        }
        // The exponent branch has rounded x already, so its digits are just read; otherwise the
        // rounding happens in this call.
        Digits r = hasExponent_ ? DigitsOf(x, decPlaces_) : RoundedDigitsOf(x, decPlaces_);
        zero = r.IsZero();
        // Drops the trailing zeros that stand on "#" places: with "0.0##", 2.5 has fraction "500",
        // which shrinks to "5", while 2 keeps one zero.
        while (static_cast<int>(r.fraction.size()) > minDecimals_ && r.fraction.back() == '0')
            r.fraction.pop_back();
        return Assemble(r.integer, r.fraction, exponent);
    }

private:
    struct Item {
        enum Kind { IntDigit, Point, FracDigit, Exponent, Literal } kind;
        // The characters to print for a literal, or the E or e as written for an exponent; empty
        // for the placeholders and the point.
        std::string text;
    };

    // Turns the section into items in print order and collects the scaling and width settings
    // beside them. Branches that move i themselves must continue, or the increment at the end
    // would skip a character.
    void Parse(std::string_view s) {
        bool inFraction = false;
        bool afterExponent = false;
        for (size_t i = 0; i < s.size();) {
            std::string literal;
            // Comes first so that quoted or escaped characters such as "%" or "0" are printed
            // without acting as mask symbols.
            if (TakeLiteral(s, i, literal)) {
                items_.push_back({Item::Literal, literal});
                continue;
            }
            const char c = s[i];
            if ((c == '0' || c == '#') && afterExponent) {
                // Digits after the exponent produce no items, since the Exponent item prints them
                // all; "0" raises the minimum width and "#" does not.
                if (c == '0') ++exponentDigits_;
            } else if (c == '0' || c == '#') {
                if (inFraction) {
                    items_.push_back({Item::FracDigit, {}});
                    ++decPlaces_;
                    // Takes the position of the last "0", so a "#" before it is shown as well:
                    // "0.#0" keeps two decimals.
                    if (c == '0') minDecimals_ = decPlaces_;
                } else {
                    items_.push_back({Item::IntDigit, {}});
                    intPlaces_.push_back(c);
                }
            } else if (c == '.' && !inFraction && !afterExponent) {
                // The first point starts the fraction. A later one, like a comma in the fraction,
                // falls through and is printed as a literal.
                items_.push_back({Item::Point, {}});
                inFraction = true;
            } else if (c == ',' && !inFraction && !afterExponent) {
                size_t run = 0;
                while (i + run < s.size() && s[i + run] == ',') ++run;
                // The character after the whole run of commas gives its meaning: a digit
                // placeholder means grouping, as in "#,##0", and anything else means division by
                // 1000 per comma. Commas ahead of the first placeholder have no effect, and none
                // of them is printed by itself.
                const bool digitFollows = i + run < s.size() && (s[i + run] == '0' || s[i + run] == '#');
                if (!intPlaces_.empty()) {
                    if (digitFollows) {
                        group_ = true;
                    } else {
                        scale_ += static_cast<int>(run);
                    }
                }
                i += run;
                continue;
            } else if ((c == 'E' || c == 'e') && i + 1 < s.size() && (s[i + 1] == '+' || s[i + 1] == '-') &&
                       !afterExponent) {
                // An E counts as an exponent when a sign follows it; otherwise it is a plain
                // literal.
                items_.push_back({Item::Exponent, std::string(1, c)});
                hasExponent_ = true;
                afterExponent = true;
                // "E+" prints the sign for both directions, "E-" just the minus.
                exponentPlus_ = s[i + 1] == '+';
                i += 2;
                continue;
            } else {
                if (c == '%') percent_ = true;
                items_.push_back({Item::Literal, std::string(1, c)});
            }
            ++i;
        }
    }

    // Appends the digits integer placeholder j shows: the leftmost takes any extra digits, "0" shows
    // a zero where the number has no digit, "#" shows nothing.
    void AppendIntegerPart(std::string& out, const std::string& digits, size_t j) const {
        // Digits are aligned to the right of the placeholders, which lets literals stand between
        // them. "000" with 12345 has two extra digits, so the placeholders show "123", "4" and
        // "5"; with 7 they show "0", "0" and "7". "000-0000" turns 5551234 into "555-1234".
        const size_t n = intPlaces_.size();
        if (digits.size() >= n) {
            const size_t extra = digits.size() - n;
            if (j == 0) {
                out.append(digits, 0, extra + 1);
            } else {
                out += digits[extra + j];
            }
        } else if (j >= n - digits.size()) {
            out += digits[j - (n - digits.size())];
        } else if (intPlaces_[j] == '0') {
            out += '0';
        }
    }

    // Grouping gathers the digits of all integer placeholders at the first one.
    void AppendInteger(std::string& out, const std::string& digits, size_t j) const {
        if (!group_) return AppendIntegerPart(out, digits, j);
        if (j > 0) return;
        // Padding zeros must be in place before grouping, so that "0,000" shows 5 as "0,005".
        // Literals between the placeholders end up behind the whole number.
        std::string all;
        for (size_t k = 0; k < intPlaces_.size(); ++k) AppendIntegerPart(all, digits, k);
        AppendGrouped(out, all);
    }

    std::string Assemble(const std::string& integer, const std::string& fraction, int exponent) const {
        std::string out;
        size_t intIndex = 0;
        size_t fracIndex = 0;
        // Walks the items in pattern order. The two indexes count placeholders, not characters,
        // and link each one to its digit.
        for (const Item& item : items_) {
            switch (item.kind) {
                case Item::IntDigit: AppendInteger(out, integer, intIndex++); break;
                case Item::Point:
                    // A pattern without integer placeholders still shows the integer digits.
                    if (intPlaces_.empty()) out += integer;
                    // Printed even if no fraction digit is left, so "0.##" shows 3 as "3.".
                    out += regional::kDecimalPoint;
                    break;
                case Item::FracDigit:
                    // The fraction may be shorter than its placeholders after Render trimmed it;
                    // the surplus ones print nothing.
                    if (fracIndex < fraction.size()) out += fraction[fracIndex];
                    ++fracIndex;
                    break;
                case Item::Exponent: {
                    out += item.text;
                    if (exponent < 0) {
                        out += '-';
                    } else if (exponentPlus_) {
                        out += '+';
                    }
                    std::string digits =
                        exponent == 0 && exponentDigits_ > 0 ? "" : std::to_string(std::abs(exponent));
                    // The zeros in the mask are a minimum width: "E+00" shows 4 as "04" and 100 as
                    // "100".
                    if (static_cast<int>(digits.size()) < exponentDigits_) {
                        digits.insert(0, exponentDigits_ - digits.size(), '0');
                    }
                    out += digits;
                    break;
                }
                case Item::Literal: out += item.text; break;
            }
        }
        return out;
    }

    std::vector<Item> items_;
    std::string intPlaces_;  // '0' or '#' per integer placeholder, left to right
    // Fraction placeholders of both kinds, which is the place the value is rounded to.
    int decPlaces_ = 0;
    // Fraction digits that stay even when they are zero; never more than decPlaces_.
    int minDecimals_ = 0;
    bool group_ = false;
    int scale_ = 0;
    bool percent_ = false;
    bool hasExponent_ = false;
    bool exponentPlus_ = false;
    int exponentDigits_ = 0;
};

// A number formatted by one section; a minus sign is added only when asked and the shown value is
// not zero (so -0.001 is "0.00", not "-0.00").
std::string FormatNumberSection(const NumberMask& mask, double x, bool signed_) {
    bool zero = false;
    std::string text = mask.Render(std::fabs(x), zero);
    // The minus goes before the whole section text, literals included: -5 with "$0" is "-$5".
    return signed_ && x < 0 && !zero ? "-" + text : text;
}

// --- date sections -----------------------------------------------------------------------------

struct DateToken {
    enum Kind { Literal, Field, AmPm } kind;
    // Stays 0 for literals and AM/PM markers, which the minute test in FormatDateTokens relies on.
    char letter = 0;  // d m y h n s q w for a field
    int count = 0;
    std::string text;  // a literal, or "AM/PM" / "A/P" / "AMPM" as written
};

std::vector<DateToken> DateTokens(std::string_view s) {
    std::vector<DateToken> tokens;
    for (size_t i = 0; i < s.size();) {
        std::string literal;
        if (TakeLiteral(s, i, literal)) {
            tokens.push_back({DateToken::Literal, 0, 0, literal});
            continue;
        }
        const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(s[i])));
        // Five characters cover the longest marker, and substr shortens the window at the end of
        // the section. The shorter markers are matched as prefixes because the window may reach
        // beyond them.
        const std::string rest = FormatLower(s.substr(i, 5));
        if (lower == 'a' && (rest == "am/pm" || rest.starts_with("ampm") || rest.starts_with("a/p"))) {
            const size_t length = rest == "am/pm" ? 5 : rest.starts_with("ampm") ? 4 : 3;
            tokens.push_back({DateToken::AmPm, 0, 0, std::string(s.substr(i, length))});
            i += length;
        } else if (std::string_view("dmyhnsqw").find(lower) != std::string_view::npos) {
            // A run of one letter in either case forms a single field, and its length selects the
            // form shown.
            size_t run = 1;
            while (i + run < s.size() && std::tolower(static_cast<unsigned char>(s[i + run])) == lower) ++run;
            tokens.push_back({DateToken::Field, lower, static_cast<int>(run), {}});
            i += run;
        } else {
            const char c = s[i++];
            // Unquoted separators follow the regional settings; quoted or escaped ones were taken
            // as literals above and stay as written.
            const char shown = c == '/' ? regional::kDateSeparator : c == ':' ? regional::kTimeSeparator : c;
            tokens.push_back({DateToken::Literal, 0, 0, std::string(1, shown)});
        }
    }
    return tokens;
}

// The tokens of a section, read once per section text: callers format whole columns with one
// pattern. A few patterns are kept per thread.
const std::vector<DateToken>& CachedDateTokens(std::string_view section) {
    thread_local std::unordered_map<std::string, std::vector<DateToken>> cache;
    auto found = cache.find(std::string(section));
    if (found != cache.end()) return found->second;
    // Bounds the memory used by callers with ever new sections. It ends the life of references
    // returned earlier on this thread.
    if (cache.size() >= 64) cache.clear();
    return cache.emplace(std::string(section), DateTokens(section)).first->second;
}

// One field or marker makes the whole section a date, so text with d, m, y, h, n, s, q or w in a
// number mask must be quoted.
bool HasDateField(const std::vector<DateToken>& tokens) {
    for (const DateToken& t : tokens) {
        if (t.kind != DateToken::Literal) return true;
    }
    return false;
}

// The number in decimal digits, with zeros in front up to `width`.
void AppendPadded(std::string& out, int value, int width) {
    // Room for any int with its sign. The width is a minimum, so a longer number is written in
    // full.
    char digits[16];
    const char* end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    const auto size = static_cast<int>(end - digits);
    if (size < width) out.append(static_cast<size_t>(width - size), '0');
    out.append(digits, static_cast<size_t>(size));
}

std::string AmPmText(const std::string& written, bool pm) {
    if (FormatLower(written) == "ampm") return pm ? regional::kPm : regional::kAm;
    // The first letter written sets the case of the whole marker: "AM/PM" gives "PM" and "am/pm"
    // gives "pm". DateTokens never passes an empty text.
    const bool upper = std::isupper(static_cast<unsigned char>(written[0]));
    std::string text = FormatLower(written) == "a/p" ? (pm ? "p" : "a") : (pm ? "pm" : "am");
    if (upper) {
        for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return text;
}

std::string FormatDateTokens(const std::vector<DateToken>& tokens, double serial) {
    bool twelveHour = false;
    // Needs a pass of its own, because the marker usually follows the hour it changes to the
    // 12-hour clock.
    for (const DateToken& t : tokens) twelveHour = twelveHour || t.kind == DateToken::AmPm;
    const int hour = Hour(serial);
    std::string out;
    // The last field or marker printed. Literals leave it alone, so the colon in "hh:mm" does not
    // separate the m from its hour.
    const DateToken* previousField = nullptr;
    for (const DateToken& t : tokens) {
        if (t.kind == DateToken::Literal) {
            out += t.text;
            continue;
        }
        if (t.kind == DateToken::AmPm) {
            out += AmPmText(t.text, hour >= 12);
            previousField = &t;
            continue;
        }
        const int n = t.count;
        switch (t.letter) {
            case 'y':
                if (n >= 4) {
                    AppendPadded(out, Year(serial), 4);
                } else if (n >= 2) {
                    AppendPadded(out, Year(serial) % 100, 2);
                } else {
                    out += std::to_string(DatePart("y", serial));
                }
                break;
            case 'm':
                // One or two m directly after an hour field are minutes; otherwise they are the
                // month. Thus "hh:mm" shows minutes and "mm:ss" starts with the month, while n
                // means minutes anywhere.
                if (n <= 2 && previousField && previousField->letter == 'h') {
                    AppendPadded(out, Minute(serial), n);
                } else if (n <= 2) {
                    AppendPadded(out, Month(serial), n);
                } else {
                    out += MonthName(Month(serial), n == 3);
                }
                break;
            case 'd':
                if (n <= 2) {
                    AppendPadded(out, Day(serial), n);
                } else {
                    out += WeekdayName(Weekday(serial), n == 3);
                }
                break;
            case 'h': {
                // Hours 0 and 12 both show as 12, and 13 shows as 1.
                const int shown = twelveHour ? (hour % 12 == 0 ? 12 : hour % 12) : hour;
                AppendPadded(out, shown, std::min(n, 2));
                break;
            }
            case 'n': AppendPadded(out, Minute(serial), std::min(n, 2)); break;
            case 's': AppendPadded(out, Second(serial), std::min(n, 2)); break;
            case 'q':
                for (int i = 0; i < n; ++i) out += std::to_string(DatePart("q", serial));
                break;
            case 'w': out += std::to_string(n == 1 ? Weekday(serial) : DatePart("ww", serial)); break;
        }
        previousField = &t;
    }
    return out;
}

std::string FormatDateSection(std::string_view section, double serial) {
    return FormatDateTokens(CachedDateTokens(section), serial);
}

// --- parsed patterns ---------------------------------------------------------------------------

// A section read as both kinds: its tokens tell which one applies, and a Null value reads its
// section as a number whatever it holds.
struct ParsedSection {
    // Members are initialised in declaration order and isDate is computed from date, so date must
    // stay declared before it. The section copies what it needs, so it may outlive the text.
    explicit ParsedSection(std::string_view text)
        : empty(text.empty()), number(text), date(DateTokens(text)), isDate(HasDateField(date)) {}
    bool empty;
    NumberMask number;
    std::vector<DateToken> date;
    bool isDate;
};

using ParsedPattern = std::vector<ParsedSection>;

struct TextHash {
    using is_transparent = void;
    // Together with is_transparent and std::equal_to<> this lets find take a string_view, so a
    // cache hit builds no std::string.
    size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

// Callers format whole columns with one pattern: each pattern text is read once, and a few are kept
// per thread, the last one used at hand.
const ParsedPattern& CachedPattern(std::string_view pattern) {
    using Cache = std::unordered_map<std::string, ParsedPattern, TextHash, std::equal_to<>>;
    thread_local Cache cache;
    // Nodes of an unordered_map keep their address when the table grows, so a pointer to an entry
    // survives later insertions.
    thread_local const Cache::value_type* last = nullptr;
    if (last && last->first == pattern) return last->second;
    auto found = cache.find(pattern);
    if (found == cache.end()) {
        // Emptying the cache destroys the parsed patterns, so references obtained earlier on this
        // thread end here.
        if (cache.size() >= 64) cache.clear();
        ParsedPattern parsed;
        for (std::string_view section : Sections(pattern)) parsed.emplace_back(section);
        found = cache.emplace(std::string(pattern), std::move(parsed)).first;
    }
    last = &*found;
    return found->second;
}

// --- named formats -----------------------------------------------------------------------------

enum class Named { GeneralNumber, GeneralDate, Pattern };

struct NamedFormat {
    const char* name;
    Named kind;
    std::string_view pattern;
};

// Names must be in lower case, since SameLetters folds just the text it is given. The words are
// quoted because an unquoted y, s or n would turn the section into a date.
const NamedFormat kNamedFormats[] = {
    {"general number", Named::GeneralNumber, {}},
    {"fixed", Named::Pattern, "0.00"},
    {"standard", Named::Pattern, "#,##0.00"},
    {"percent", Named::Pattern, "0.00%"},
    {"scientific", Named::Pattern, "0.00E+00"},
    {"yes/no", Named::Pattern, "\"Yes\";\"Yes\";\"No\""},
    {"true/false", Named::Pattern, "\"True\";\"True\";\"False\""},
    {"on/off", Named::Pattern, "\"On\";\"On\";\"Off\""},
    {"general date", Named::GeneralDate, {}},
    {"long date", Named::Pattern, regional::kLongDate},
    {"short date", Named::Pattern, regional::kShortDate},
    {"long time", Named::Pattern, regional::kLongTime},
    {"short time", Named::Pattern, regional::kShortTime},
};

// The names are ASCII: only the ASCII capitals fold to them, whatever the C library's locale.
bool SameLetters(std::string_view text, std::string_view lowerName) {
    if (text.size() != lowerName.size()) return false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if ((c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c) != lowerName[i]) return false;
    }
    return true;
}

// Returns a pointer into the static table, or nullptr when the pattern is to be read as an
// ordinary one.
const NamedFormat* FindNamed(std::string_view pattern) {
    for (const NamedFormat& f : kNamedFormats) {
        if (SameLetters(pattern, f.name)) return &f;
    }
    return nullptr;
}

// --- stamp pictures ----------------------------------------------------------------------------

// Records are stamped with "yyyy-mm-dd" and "hh:mm:ss" (letters in either case), and a stamp is
// written for every record: these two are written from the date parts without reading the picture.
enum class StampPicture { None, Date, Time };

StampPicture StampPictureOf(std::string_view pattern) {
    // The whole pattern must match; "hh:mm:ss AM/PM", for example, takes the ordinary route
    // through the tokens.
    if (SameLetters(pattern, "yyyy-mm-dd")) return StampPicture::Date;
    if (SameLetters(pattern, "hh:mm:ss")) return StampPicture::Time;
    return StampPicture::None;
}

// What FormatDateTokens writes for the picture.
std::string StampText(StampPicture picture, double serial) {
    // Serial 36526.25 gives "2000-01-01" for the Date picture and "06:00:00" for Time. A change to
    // the y, m, d, h or s rules in FormatDateTokens has to be repeated here.
    const DateParts parts = PartsOf(serial);
    const bool date = picture == StampPicture::Date;
    // The dash is a plain literal in a pattern while the colon is mapped to the regional
    // separator, just as DateTokens does it.
    const char separator = date ? '-' : regional::kTimeSeparator;
    std::string text;
    AppendPadded(text, date ? parts.year : parts.hour, date ? 4 : 2);
    text += separator;
    AppendPadded(text, date ? parts.month : parts.minute, 2);
    text += separator;
    AppendPadded(text, date ? parts.day : parts.second, 2);
    return text;
}

std::string FormatWithPattern(const Value& v, std::string_view pattern) {
    // Text ignores the pattern and comes back unchanged.
    if (v.kind == Value::Text) return v.text;
    const ParsedPattern& sections = CachedPattern(pattern);
    if (v.kind == Value::Null)
        return sections.size() >= 4 ? FormatNumberSection(sections[3].number, 0, false) : "";
    const double x = v.number;
    const ParsedSection* section = &sections[0];
    bool signed_ = true;
    // The negative section shows its own marking, so no minus is added: "0;(0)" turns -5 into
    // "(5)". An empty section falls back to the first one, with the minus. The choice depends on
    // the value before rounding, so -0.001 with "0.00;(0.00)" is "(0.00)".
    if (x < 0 && sections.size() >= 2 && !sections[1].empty) {
        section = &sections[1];
        signed_ = false;
    } else if (x == 0 && sections.size() >= 3 && !sections[2].empty) {
        section = &sections[2];
    }
    // The section decides, not the kind of the value: 0.5 with "hh:nn" is "12:00", and a date with
    // "0" shows its serial. The serial is passed with its sign, which dates before the origin
    // need.
    if (section->isDate) return FormatDateTokens(section->date, x);
    return FormatNumberSection(section->number, x, signed_);
}

// Dates pass as their serial; Null raises 94 and non-numeric text 13.
double NumberArgument(const Variant& value) {
    const Value v = Classify(value);
    if (v.kind == Value::Null) throw Error(err::InvalidUseOfNull);
    if (v.kind == Value::Text) throw Error(err::TypeMismatch);
    return v.number;
}

bool Tristate(int value, bool byDefault) {
    // Whatever is neither vbUseDefault nor vbFalse counts as true.
    return value == vbUseDefault ? byDefault : value != vbFalse;
}

// The common body of FormatNumber, FormatPercent and FormatCurrency.
std::string FormatFixed(double x, const std::string& prefix, const std::string& suffix, int decimals,
                        int leadingDigit, int parens, int group) {
    if (decimals < -1) throw Error(err::InvalidProcedureCall);
    if (decimals == -1) decimals = regional::kDigitsAfterDecimal;
    // The settings become a mask text: the defaults give "#,##0.00", and without the leading digit
    // it is "#,###.00", which shows 0.5 as ".50".
    std::string mask = Tristate(group, regional::kGroupDigits) ? "#,##" : "";
    mask += Tristate(leadingDigit, regional::kLeadingDigit) ? "0" : "#";
    if (decimals > 0) mask += "." + std::string(decimals, '0');
    bool zero = false;
    // The mask holds a single section and no date letters, so its number side is used directly.
    // Prefix and suffix stay outside the mask, where a "%" would scale the value.
    const std::string digits = prefix + CachedPattern(mask)[0].number.Render(std::fabs(x), zero) + suffix;
    // A negative value that rounds to zero gets neither minus nor parentheses. Otherwise the sign
    // goes around the prefix too: "-$5.00" or "($5.00)".
    if (x >= 0 || zero) return digits;
    return Tristate(parens, regional::kParensForNegatives) ? "(" + digits + ")" : "-" + digits;
}

}  // namespace

std::string Format(const Variant& value, std::string_view pattern) {
    const Value v = Classify(value);
    if (pattern.empty()) {
        if (v.kind == Value::Null) return "";
        // A string is returned as it was given, even when it reads as a number or date, so "007"
        // keeps its zeros.
        return value.IsString() ? value.get<std::string>() : CStr(value);
    }
    // Tested before the named formats and the pattern cache, so stamps touch neither. Null and
    // text are left to the branches below, which do not read a serial.
    if (v.kind == Value::Number || v.kind == Value::Date)
        if (const StampPicture stamp = StampPictureOf(pattern); stamp != StampPicture::None)
            return StampText(stamp, v.number);
    // For a named format Null gives "" and text comes back unchanged. The names that stand for a
    // pattern then share the sections and the cache of the ordinary route.
    if (const NamedFormat* named = FindNamed(pattern)) {
        if (v.kind == Value::Null) return "";
        if (v.kind == Value::Text) return v.text;
        switch (named->kind) {
            case Named::GeneralNumber: return NumberToString(v.number);
            case Named::GeneralDate: return DateToString(v.number);
            default: return FormatWithPattern(v, named->pattern);
        }
    }
    return FormatWithPattern(v, pattern);
}

std::string FormatNumber(const Variant& value, int numDigitsAfterDecimal, int includeLeadingDigit,
                         int useParensForNegativeNumbers, int groupDigits) {
    return FormatFixed(NumberArgument(value), "", "", numDigitsAfterDecimal, includeLeadingDigit,
                       useParensForNegativeNumbers, groupDigits);
}

std::string FormatPercent(const Variant& value, int numDigitsAfterDecimal, int includeLeadingDigit,
                          int useParensForNegativeNumbers, int groupDigits) {
    // The scaling is done here because the "%" is added as a plain suffix and never reaches a
    // mask.
    return FormatFixed(NumberArgument(value) * 100, "", "%", numDigitsAfterDecimal, includeLeadingDigit,
                       useParensForNegativeNumbers, groupDigits);
}

std::string FormatCurrency(const Variant& value, int numDigitsAfterDecimal, int includeLeadingDigit,
                           int useParensForNegativeNumbers, int groupDigits) {
    return FormatFixed(NumberArgument(value), regional::kCurrencySymbol, "", numDigitsAfterDecimal,
                       includeLeadingDigit, useParensForNegativeNumbers, groupDigits);
}

std::string FormatDateTime(const Variant& value, int namedFormat) {
    // The conversion comes before the check of namedFormat, so a value that cannot be converted
    // fails first.
    const double serial = CDate(value);
    switch (namedFormat) {
        case vbGeneralDate: return DateToString(serial);
        // The built-in patterns are single date sections, so they go straight to the date tokens
        // without choosing a section by sign.
        case vbLongDate: return FormatDateSection(regional::kLongDate, serial);
        case vbShortDate: return FormatDateSection(regional::kShortDate, serial);
        case vbLongTime: return FormatDateSection(regional::kLongTime, serial);
        case vbShortTime: return FormatDateSection(regional::kShortTime, serial);
        default: throw Error(err::InvalidProcedureCall);
    }
}

}  // namespace vb
