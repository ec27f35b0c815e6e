#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/vb/Error.h"
#include "platform/vb/Format.h"
#include "platform/vb/Rounding.h"
#include "platform/vb/tests/vb_test_util.h"

namespace vb {
namespace {

// The number formatting as it was before patterns were kept and rounding read its digits once: every
// call reads the pattern anew and rounds through RoundHalfAway. The kept form must give the same bytes.
namespace former {

namespace regional {
constexpr char kDecimalPoint = '.';
constexpr char kThousandsSeparator = ',';
}  // namespace regional

// The ";"-separated sections of a pattern; separators inside quotes or after "\" do not count.
std::vector<std::string_view> Sections(std::string_view pattern) {
    std::vector<std::string_view> sections;
    size_t start = 0;
    bool quoted = false;
    for (size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '"') {
            quoted = !quoted;
        } else if (!quoted && pattern[i] == '\\') {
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
        const size_t stop = end == std::string_view::npos ? pattern.size() : end;
        out.append(pattern.substr(i + 1, stop - i - 1));
        i = stop == pattern.size() ? stop : stop + 1;
        return true;
    }
    if (pattern[i] == '\\') {
        if (i + 1 < pattern.size()) out += pattern[i + 1];
        i += 2;
        return true;
    }
    return false;
}

// A non-negative number as its 15 significant digits: value = 0.digits * 10^pointPos.
struct Decimal {
    std::string digits;
    int pointPos = 0;
};

Decimal ToDecimal(double x) {
    if (x == 0) return {"0", 1};
    if (!std::isfinite(x)) throw Error(err::Overflow);
    // "d.dddddddddddddde±XX", correctly rounded.
    char buf[32];
    const char* end = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::scientific, 14).ptr;
    const char* e = std::find(static_cast<const char*>(buf), end, 'e');
    std::string digits;
    digits.reserve(15);
    for (const char* p = buf; p != e; ++p) {
        if (*p >= '0' && *p <= '9') digits += *p;
    }
    int exponent = 0;
    std::from_chars(e + (e[1] == '+' ? 2 : 1), end, exponent);
    return {std::move(digits), exponent + 1};
}

// The integer and fraction digits of a number already rounded to `decimals` places; the integer
// digits carry no leading zeros ("" for zero). Digits beyond the 15 significant ones show as zeros.
struct Digits {
    std::string integer;
    std::string fraction;
    bool IsZero() const { return integer.empty() && fraction.find_first_not_of('0') == std::string::npos; }
};

Digits DigitsOf(double x, int decimals) {
    const Decimal d = ToDecimal(x);
    const int keep = d.pointPos + decimals;
    std::string scaled;  // the value times 10^decimals, as an integer
    if (keep > 0) {
        scaled = d.digits.substr(0, std::min<size_t>(keep, d.digits.size()));
        scaled.append(keep - scaled.size(), '0');
    }
    if (static_cast<int>(scaled.size()) < decimals) scaled.insert(0, decimals - scaled.size(), '0');
    Digits r;
    r.fraction = scaled.substr(scaled.size() - decimals);
    r.integer = scaled.substr(0, scaled.size() - decimals);
    r.integer.erase(0, r.integer.find_first_not_of('0'));
    return r;
}

double PowerOfTen(int exponent) {
    return std::pow(10.0, exponent);
}

std::string Grouped(const std::string& digits) {
    std::string out;
    for (size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) out += regional::kThousandsSeparator;
        out += digits[i];
    }
    return out;
}

class NumberMask {
public:
    explicit NumberMask(std::string_view section) { Parse(section); }

    // Formats a non-negative number; `zero` tells whether the shown value rounded to zero.
    std::string Render(double x, bool& zero) const {
        if (percent_) x *= 100;
        for (int i = 0; i < scale_; ++i) x /= 1000;
        int exponent = 0;
        if (hasExponent_ && x != 0) {
            const int places = static_cast<int>(intPlaces_.size());
            exponent = ToDecimal(x).pointPos - places;
            x = exponent >= 0 ? x / PowerOfTen(exponent) : x * PowerOfTen(-exponent);
            x = RoundHalfAway(x, decPlaces_);
            // 9.96 with one decimal rounds to 10.0: one more power of ten.
            if (places > 0 && x >= PowerOfTen(places)) {
                ++exponent;
                x = RoundHalfAway(x / 10, decPlaces_);
            }
        } else {
            x = RoundHalfAway(x, decPlaces_);
        }
        Digits r = DigitsOf(x, decPlaces_);
        zero = r.IsZero();
        while (static_cast<int>(r.fraction.size()) > minDecimals_ && r.fraction.back() == '0')
            r.fraction.pop_back();
        return Assemble(r.integer, r.fraction, exponent);
    }

private:
    struct Item {
        enum Kind { IntDigit, Point, FracDigit, Exponent, Literal } kind;
        std::string text;
    };

    void Parse(std::string_view s) {
        bool inFraction = false;
        bool afterExponent = false;
        for (size_t i = 0; i < s.size();) {
            std::string literal;
            if (TakeLiteral(s, i, literal)) {
                items_.push_back({Item::Literal, literal});
                continue;
            }
            const char c = s[i];
            if ((c == '0' || c == '#') && afterExponent) {
                if (c == '0') ++exponentDigits_;
            } else if (c == '0' || c == '#') {
                if (inFraction) {
                    items_.push_back({Item::FracDigit, {}});
                    ++decPlaces_;
                    if (c == '0') minDecimals_ = decPlaces_;
                } else {
                    items_.push_back({Item::IntDigit, {}});
                    intPlaces_.push_back(c);
                }
            } else if (c == '.' && !inFraction && !afterExponent) {
                items_.push_back({Item::Point, {}});
                inFraction = true;
            } else if (c == ',' && !inFraction && !afterExponent) {
                size_t run = 0;
                while (i + run < s.size() && s[i + run] == ',') ++run;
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
                items_.push_back({Item::Exponent, std::string(1, c)});
                hasExponent_ = true;
                afterExponent = true;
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

    // The digits each integer placeholder shows: the leftmost takes any extra digits, "0" shows a
    // zero where the number has no digit, "#" shows nothing.
    std::vector<std::string> IntegerParts(const std::string& digits) const {
        const size_t n = intPlaces_.size();
        std::vector<std::string> parts(n);
        if (n == 0) return parts;
        if (digits.size() >= n) {
            const size_t extra = digits.size() - n;
            parts[0] = digits.substr(0, extra + 1);
            for (size_t j = 1; j < n; ++j) parts[j] = digits.substr(extra + j, 1);
        } else {
            const size_t offset = n - digits.size();
            for (size_t j = 0; j < n; ++j) {
                if (j >= offset) {
                    parts[j] = digits.substr(j - offset, 1);
                } else if (intPlaces_[j] == '0') {
                    parts[j] = "0";
                }
            }
        }
        if (group_) {
            std::string all;
            for (const std::string& p : parts) all += p;
            parts.assign(n, {});
            parts[0] = Grouped(all);
        }
        return parts;
    }

    std::string Assemble(const std::string& integer, const std::string& fraction, int exponent) const {
        const std::vector<std::string> intParts = IntegerParts(integer);
        std::string out;
        size_t intIndex = 0;
        size_t fracIndex = 0;
        for (const Item& item : items_) {
            switch (item.kind) {
                case Item::IntDigit: out += intParts[intIndex++]; break;
                case Item::Point:
                    // A pattern without integer placeholders still shows the integer digits.
                    if (intParts.empty()) out += integer;
                    out += regional::kDecimalPoint;
                    break;
                case Item::FracDigit:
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
    int decPlaces_ = 0;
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
std::string FormatNumberSection(std::string_view section, double x, bool signed_) {
    bool zero = false;
    std::string text = NumberMask(section).Render(std::fabs(x), zero);
    return signed_ && x < 0 && !zero ? "-" + text : text;
}

// Format of a number through number sections only (the patterns below hold no date letters).
std::string Format(double x, std::string_view pattern) {
    const std::vector<std::string_view> sections = Sections(pattern);
    std::string_view section = sections[0];
    bool signed_ = true;
    if (x < 0 && sections.size() >= 2 && !sections[1].empty()) {
        section = sections[1];
        signed_ = false;
    } else if (x == 0 && sections.size() >= 3 && !sections[2].empty()) {
        section = sections[2];
    }
    return FormatNumberSection(section, x, signed_);
}

}  // namespace former

using testing::ErrorOf;

// What a call gives: its text, or the error it raises.
std::string Outcome(const std::function<std::string()>& call) {
    std::string text;
    if (const int32_t error = ErrorOf([&] { text = call(); })) return "error " + std::to_string(error);
    return text;
}

std::string Shown(double x) {
    char buf[40];
    return std::string(buf, std::to_chars(buf, buf + sizeof buf, x).ptr);
}

void ExpectSameAsFormer(const std::vector<std::string_view>& patterns, const std::vector<double>& values) {
    for (std::string_view pattern : patterns) {
        for (double x : values) {
            EXPECT_EQ(Outcome([&] { return Format(x, pattern); }),
                      Outcome([&] { return former::Format(x, pattern); }))
                << Shown(x) << " with \"" << pattern << "\"";
        }
    }
}

const std::vector<std::string_view> kPatterns = {
    "0",
    "0.0",
    "0.00",
    "0.000",
    "##0.00",
    "#,##0.0",
    "#,##0.00",
    "#,##0",
    "#.##",
    "#",
    "0.##",
    "00000.00",
    ".00",
    "0.00000000000000000000",
    "0.00%",
    "0%",
    "#,##0,",
    "0.0,,",
    "0.00E+00",
    "0.0E-0",
    "##0.0E+0",
    "0-0-0",
    "\"Total: \"#,##0.00\" kg\"",
    "$#,##0.00;($#,##0.00)",
    "0.00;-0.00;\"zero\"",
    "0.0;;\"none\"",
    ";0.00",
    "0.00;",
    "#,##0.00;(#,##0.00);\"-\";\"null\"",
    "\\+0.00",
    "0.000,000",
};

// Negatives, -0, halves that round up a digit, exact decimal halves, large, tiny and subnormal values.
const std::vector<double> kEdgeValues = {
    0.0,
    -0.0,
    1,
    -1,
    0.5,
    -0.5,
    2.5,
    0.05,
    0.005,
    -0.005,
    0.0049999,
    1.005,
    2.675,
    9.995,
    -9.995,
    99.95,
    999.995,
    9999999.995,
    0.9999,
    1234.5678,
    -1234567.891,
    0.285,
    123456789012.345,
    99999999999999.5,
    999999999999999.0,
    1e15,
    1.5e15,
    -1e15 - 1,
    123456789012345678.0,
    1e20,
    1e300,
    1e-5,
    1e-15,
    5e-21,
    4.9e-21,
    1e-300,
    5e-324,
    std::numeric_limits<double>::max(),
    std::numeric_limits<double>::min(),
    std::numeric_limits<double>::infinity(),
    -std::numeric_limits<double>::infinity(),
    std::numeric_limits<double>::quiet_NaN(),
};

TEST(FormatKeptPatternTest, EdgeValuesFormatAsBefore) {
    ExpectSameAsFormer(kPatterns, kEdgeValues);
}

TEST(FormatKeptPatternTest, EveryThousandthFormatsAsBefore) {
    std::vector<double> values;
    for (int i = -30000; i <= 30000; ++i) values.push_back(i / 1000.0);
    for (int i = 0; i <= 2000; ++i) values.push_back(1e6 + i / 1000.0);
    ExpectSameAsFormer({"0.00", "#,##0.0", "0", "0.000", "0.00%"}, values);
}

TEST(FormatKeptPatternTest, ValuesOfEveryMagnitudeFormatAsBefore) {
    std::mt19937_64 random(20261220);
    std::uniform_real_distribution<double> mantissa(-10, 10);
    std::uniform_int_distribution<int> exponent(-25, 22);
    std::vector<double> values;
    for (int i = 0; i < 20000; ++i) values.push_back(mantissa(random) * std::pow(10.0, exponent(random)));
    ExpectSameAsFormer(kPatterns, values);
}

// Whole numbers take their digits without the general conversion: every count of digits, with the
// neighbours of each power of ten.
TEST(FormatKeptPatternTest, WholeNumbersFormatAsBefore) {
    std::mt19937_64 random(53);
    std::vector<double> values;
    for (int digits = 1; digits <= 17; ++digits) {
        const double power = std::pow(10.0, digits - 1);
        for (double near : {power - 1, power, power + 1, power * 10 - 1})
            for (double sign : {1.0, -1.0}) values.push_back(sign * near);
        for (int i = 0; i < 200; ++i)
            values.push_back(
                std::floor(power + static_cast<double>(random() % 1000000007) / 1000000007 * power * 9));
    }
    ExpectSameAsFormer(kPatterns, values);
    ExpectSameAsFormer({"#####.00", "#####.000", "#######0", "########.0", "0.00E+00", "##0.0E-0"}, values);
}

TEST(FormatKeptPatternTest, NullUsesTheFourthSection) {
    EXPECT_EQ(Format(Variant::Null(), "0.00;(0.00);\"-\";\"n/a\" 0.0"), "n/a 0.0");
    EXPECT_EQ(Format(Variant::Null(), "0.00;(0.00);\"-\""), "");
}

TEST(FormatKeptPatternTest, PatternsTakenInTurnKeepTheirOwnForm) {
    // More patterns than are kept, in turn, so the kept ones are dropped and read again.
    for (int round = 0; round < 3; ++round) {
        for (int places = 0; places < 100; ++places) {
            const std::string pattern = "0." + std::string(places, '0');
            ASSERT_EQ(Format(2.5, pattern), former::Format(2.5, pattern)) << pattern;
            ASSERT_EQ(Format(-1.25, "#,##0.0"), "-1.3");
            ASSERT_EQ(Format(kEdgeValues[20], pattern), former::Format(kEdgeValues[20], pattern)) << pattern;
        }
    }
}

TEST(FormatKeptPatternTest, ThreadsFormatAsBefore) {
    std::vector<std::string> failures(4);
    std::vector<std::thread> threads;
    for (size_t t = 0; t < failures.size(); ++t) {
        threads.emplace_back([t, &failures] {
            for (int i = 0; i < 5000; ++i) {
                const std::string_view pattern = kPatterns[(i + t) % kPatterns.size()];
                const double x = (i - 2500) / 997.0;
                if (Format(x, pattern) != former::Format(x, pattern) && failures[t].empty())
                    failures[t] = Shown(x) + " with " + std::string(pattern);
            }
        });
    }
    for (std::thread& thread : threads) thread.join();
    for (const std::string& failure : failures) EXPECT_EQ(failure, "");
}

TEST(FormatKeptPatternTest, FormatNumberFamilyAsBefore) {
    for (double x : {0.0, -0.004, 9.995, -1234.5678, 0.125, 999999.999}) {
        EXPECT_EQ(FormatNumber(x), former::Format(x, "#,##0.00")) << Shown(x);
        EXPECT_EQ(FormatNumber(x, 3, vbFalse, vbUseDefault, vbFalse), former::Format(x, "#.000")) << Shown(x);
        EXPECT_EQ(FormatPercent(x, 1), former::Format(x * 100, "#,##0.0") + "%") << Shown(x);
    }
}

}  // namespace
}  // namespace vb
