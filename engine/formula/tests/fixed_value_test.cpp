// The number shortcuts against the texts they stand for, over values of every size and precision:
// halves at the last decimal, values just beside them, the 15-digit limit, and the missing value.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <vector>

#include "engine/formula/FixedNumber.h"
#include "engine/formula/FixedValue.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/Strings.h"

namespace formula {
namespace {

// Random values of magnitudes from 1e-12 to 1e18, with ties and near-ties of the roundings.
std::vector<double> Values() {
    // The fixed seed makes each call return the same list, so a failure repeats from run to run
    // and every mask tested below meets identical values.
    std::mt19937_64 random(1110);
    // kMissing reads as -9999 in a result text, and -9999.00000000001 is its near neighbour: it
    // has exactly 15 digits, so the two must stay apart after rounding to 15.
    std::vector<double> values{0,
                               -0.0,
                               kMissing,
                               -9999.00000000001,
                               0.5,
                               -0.5,
                               2.5,
                               1e15,
                               -1e15,
                               999999.95,
                               0.00005,
                               1e-5,
                               5e-11,
                               4.99999999999e-11,
                               123456.78,
                               99999.99999999999,
                               1.0000000000005,
                               0.1 + 0.2,
                               1e300,
                               -1e300,
                               INFINITY,
                               -INFINITY,
                               NAN};
    // Each side of every decade, where the decimal exponent changes.
    for (int e = -6; e <= 16; ++e) {
        const double decade = std::pow(10.0, e);
        // For decade 1 the last factor, 0.9999999999999995, lies about halfway between
        // 0.999999999999999 and 1, which are neighbours at 15 digits, so the rounding there
        // decides whether the exponent changes.
        for (double v : {decade, std::nextafter(decade, 0.0), std::nextafter(decade, INFINITY),
                         decade * 0.99999999999999995, decade * 0.9999999999999995}) {
            values.push_back(v);
            values.push_back(-v);
        }
    }
    // Each side of a quarter, of 0.4 and of a half of the tenth decimal's step, below and above 1e4.
    for (int i = 0; i < 4000; ++i) {
        const double whole = static_cast<double>(random() % 200000000000001) - 1e14;
        const double scale = i % 2 == 0 ? 1e10 : 1e9;
        for (double offset :
             {0.0, 0.2499, 0.2501, -0.2499, -0.2501, 0.3999, 0.4001, -0.3999, -0.4001, 0.4999, -0.4999})
            values.push_back((whole + offset) / scale);
    }
    // These are exact in binary. The integers they join in case 3 stay below 1e15, where
    // neighbouring doubles are at most 0.125 apart, so the sum keeps its fraction unrounded.
    const double fractions[] = {0.5, 0.25, 0.75, 0.125};
    for (int i = 0; i < 60000; ++i) {
        // The cast comes before the subtraction because the remainder is unsigned and would wrap
        // below 12. The exponent runs from -12 to 18.
        const int exponent = static_cast<int>(random() % 31) - 12;
        const double mantissa = static_cast<double>(random() % 2000000001) / 1e9 - 1;
        double v = mantissa * std::pow(10.0, exponent);
        switch (random() % 5) {
            // For v = 1.23456 this gives round(12345.6) = 12346, then 12346.5 / 1e4 = 1.23465.
            case 0: v = (std::round(v * 1e4) + 0.5) / 1e4; break;  // a half at 5 decimals
            case 1: v = std::nextafter((std::round(v * 1e10) + 0.5) / 1e10, 0.0); break;  // beside a half
            // Multiples of 1/64 are exact doubles, so true binary ties occur here: 8 / 64 = 0.125
            // is a half at two decimals, 1 / 64 = 0.015625 at five.
            case 2: v = static_cast<double>(static_cast<int64_t>(random() % 100000000)) / 64; break;
            case 3:  // a tie at the 16th digit
                v = static_cast<double>(random() % 990000000000000 + 10000000000000) +
                    fractions[random() % 4];
                break;
            default: break;
        }
        values.push_back(v);
    }
    return values;
}

// The reference for FifteenDigits: 0.1 + 0.2 prints as 0.3 and comes back as the double nearest
// 0.3, not as 0.30000000000000004. Infinities and NaN print as words that strtod reads back.
double FifteenDigitsByText(double value) {
    char text[40];
    std::snprintf(text, sizeof text, "%.15g", value);
    return std::strtod(text, nullptr);
}

// There is no tolerance, since a shortcut must return the very double its text gives. NaN needs
// its own clause because it is unequal to itself; 0 and -0 count as the same.
bool Same(double a, double b) {
    return a == b || (std::isnan(a) && std::isnan(b));
}

TEST(FixedValueTest, FifteenDigitsAsTheTextReadsBack) {
    for (double v : Values()) ASSERT_TRUE(Same(FifteenDigits(v), FifteenDigitsByText(v))) << v;
}

// The text drops what it cannot show, and ResultTextValue must drop the same: 1e-11 is written
// "0.", so 0 is expected.
TEST(FixedValueTest, ResultValuesAsTheResultTextReads) {
    for (double v : Values()) ASSERT_TRUE(Same(ResultTextValue(v), vb::Val(ResultText(v)))) << v;
}

// A text right-aligned in the mask's width, keeping the last characters of a wider one.
std::string Aligned(std::string_view mask, const std::string& text) {
    // Under "Z.Z" the text "12.3" becomes "2.3", and ".5" is padded to " .5". This return also
    // keeps the unsigned difference below from wrapping.
    if (text.size() >= mask.size()) return text.substr(text.size() - mask.size());
    return std::string(mask.size() - text.size(), ' ') + text;
}

TEST(FixedValueTest, FixedTextsAsTheFormattingWritesThem) {
    for (const char* mask :
         {"ZZZZZ.ZZZZ", "ZZZZZZ", "ZZ.ZZZZ", "Z.Z", "ZZZ.", "####################.##########",
          "ZZZZZZZZZZZZZZZZ.ZZZZZZZZZZZZZZ", "", "ZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZ.ZZ"}) {
        for (double v : Values()) {
            ASSERT_EQ(FixedText(mask, v), FixedTextByFormatting(mask, v)) << mask << " " << v;
            ASSERT_EQ(FormatFixed(mask, v), Aligned(mask, FixedTextByFormatting(mask, v)))
                << mask << " " << v;
            const std::string text = FormatFixedOrBlank(mask, v);
            const std::optional<double> value = FixedOrBlankValue(mask, v);
            // An empty text and one of spaces both give npos. Either must go with no value at all
            // rather than with 0.
            if (text.find_first_not_of(' ') == std::string::npos) {
                ASSERT_FALSE(value.has_value()) << mask << " " << v;
            } else {
                ASSERT_TRUE(value.has_value()) << mask << " " << v;
                // The expected number is read from the written text, not taken from v, so the
                // rounding to the mask is part of it.
                ASSERT_TRUE(Same(*value, vb::Val(vb::Trim(text)))) << mask << " " << v;
            }
        }
    }
}

// Decimal halves at a mask's last decimal are rarely doubles: the nearest double lies a little
// above or below, rounds the other way as it stands, and only its 15 digits show the half. Values
// a few steps of the double beside them, and a little further, must round as their 15 digits do.
TEST(FixedValueTest, HalvesAtTheMaskRoundAsTheirFifteenDigits) {
    // The decimals must equal the places after the mask's point: the halves are built from them
    // and would otherwise miss the position where the mask rounds.
    struct Case {
        const char* mask;
        int decimals;
    };
    const Case cases[] = {{"ZZZZZ.ZZZZ", 4}, {"ZZZZZZ", 0}, {"Z.Z", 1}, {"ZZZZZZZZ.ZZZZZZZZ", 8}};
    std::mt19937_64 random(2711);
    for (const Case& c : cases) {
        const double scale = std::pow(10.0, c.decimals);
        for (int i = 0; i < 20000; ++i) {
            const double whole = static_cast<double>(random() % 2000000001) - 1e9;
            // With 4 decimals and whole = 12345 this is 12345.5 / 1e4 = 1.23455.
            const double half = (whole + 0.5) / scale;
            double below = half, above = half;
            // Near 1.23455 one step is about 2.2e-16, so 40 steps move about 8.9e-15, and the 15
            // digits above the half become 1.23455000000001.
            for (int step = 0; step < 40; ++step) {
                below = std::nextafter(below, -INFINITY);
                above = std::nextafter(above, INFINITY);
            }
            for (double v :
                 {half, below, above, half * (1 + 1e-14), half * (1 - 1e-14), half * (1 + 1e-13)}) {
                ASSERT_EQ(FixedText(c.mask, v), FixedTextByFormatting(c.mask, v)) << c.mask << " " << v;
                const std::string text = vb::Trim(FormatFixedOrBlank(c.mask, v));
                const std::optional<double> value = FixedOrBlankValue(c.mask, v);
                // A value is required even when the number is far wider than its mask: under "Z.Z"
                // the halves reach 1e8. Leaving the test here on failure also keeps the next line
                // from reading an empty optional.
                ASSERT_TRUE(value.has_value()) << c.mask << " " << v;
                ASSERT_TRUE(Same(*value, vb::Val(text))) << c.mask << " " << v;
            }
        }
    }
}

TEST(FixedValueTest, TextValuesAsTheNumberReadingGives) {
    std::mt19937 random(7);
    std::vector<std::string> texts{"",
                                   " ",
                                   "-",
                                   ".",
                                   "5.",
                                   "-.25",
                                   "007",
                                   "  12.5  ",
                                   "1 2",
                                   "12abc",
                                   "1E3",
                                   "&H10",
                                   "+4",
                                   "-0",
                                   "0.000000001",
                                   "1e400",
                                   "3/4",
                                   "--1",
                                   "1.2.3",
                                   "99999999999999999",
                                   "123456789012345.6",
                                   "123456789012345",
                                   "1234567890123456",
                                   "1.00000000000000",
                                   "1.000000000000000",
                                   "0000000000000000000012.5",
                                   ".0000000000000000000001",
                                   ".00000000000000000000001",
                                   "-.",
                                   "- 5",
                                   "5-",
                                   "1..",
                                   "..1",
                                   "   "};
    for (int i = 0; i < 100000; ++i) {
        std::string t = std::to_string(random() % 100000000);
        // The point may land anywhere from before the first digit to after the last: "1234" can
        // become ".1234", "12.34" or "1234.".
        t.insert(random() % (t.size() + 1), ".");
        if (random() % 3 == 0) t = "-" + t;
        if (random() % 5 == 0) t = std::string(random() % 4, ' ') + t + std::string(random() % 3, ' ');
        texts.push_back(t);
    }
    for (const std::string& t : texts) {
        double expected = 0;
        try {
            expected = vb::Val(t);
        } catch (const std::exception&) {
            // A text that vb::Val refuses must be refused by TextValue too. There is then no
            // expected number, so the comparisons below are skipped.
            EXPECT_ANY_THROW(TextValue(t)) << t;
            continue;
        }
        ASSERT_TRUE(Same(TextValue(t), expected)) << "'" << t << "'";
        const std::string trimmed = vb::Trim(t);
        // FieldTextNumber differs for blank texts: "" and "   " mean no entry and give kMissing,
        // while other readable texts give the same number as TextValue.
        ASSERT_TRUE(Same(FieldTextNumber(t), trimmed.empty() ? kMissing : expected)) << "'" << t << "'";
    }
}

}  // namespace
}  // namespace formula
