/*
 * Checks RoundHalfEven and RoundHalfAway, to whole numbers and to a count of decimals. Tables pin
 * down chosen halves, then thousands of values are compared with RoundThroughTexts, which rounds
 * the 15 significant digits of the decimal text. That comparison is made on bits, since == cannot
 * tell +0 from -0.
 */
#include "platform/vb/Rounding.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace vb {
namespace {

struct WholeCase {
    double x;
    double halfEven;
    double halfAway;
};

TEST(Rounding, ToWholeNumbers) {
    // 4503599627370497 is 2^52 + 1, where doubles no longer have fractions; adding 0.5 to round it
    // would move it to the next even number.
    const WholeCase cases[] = {
        {2.5, 2, 3},
        {3.5, 4, 4},
        {-2.5, -2, -3},
        {-3.5, -4, -4},
        {0.5, 0, 1},
        {1.5, 2, 2},
        {2.4999, 2, 2},
        {2.5001, 3, 3},
        {-0.4, 0, 0},
        {-0.5, 0, -1},
        {-0.0, -0.0, -0.0},
        {1e300, 1e300, 1e300},
        {4503599627370497.0, 4503599627370497.0, 4503599627370497.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.x);
        EXPECT_EQ(RoundHalfEven(c.x), c.halfEven);
        // A negative value rounded to zero is +0, so that it never prints as "-0".
        EXPECT_EQ(std::signbit(RoundHalfEven(c.x)), std::signbit(c.halfEven));
        EXPECT_EQ(RoundHalfAway(c.x), c.halfAway);
    }
}

struct DecimalCase {
    double x;
    // A negative count rounds left of the point: 1250 to -2 lies halfway between 1200 and 1300.
    int decimals;
    double halfEven;
    double halfAway;
};

TEST(Rounding, ToDecimalsUsesTheShownDigitsNotTheBinaryValue) {
    // 2.675, 1.005 and 0.285 are stored slightly below the written half.
    const DecimalCase cases[] = {
        {2.675, 2, 2.68, 2.68},          {2.665, 2, 2.66, 2.67},     {-2.675, 2, -2.68, -2.68},
        {1.005, 2, 1.0, 1.01},           {-1.005, 2, -1.0, -1.01},   {0.285, 2, 0.28, 0.29},
        {0.125, 2, 0.12, 0.13},          {0.135, 2, 0.14, 0.14},     {0.0005, 3, 0.0, 0.001},
        {0.0015, 3, 0.002, 0.002},       {0.0004, 3, 0.0, 0.0},      {999.995, 2, 1000.0, 1000.0},
        {12345.5, 0, 12346, 12346},      {12344.5, 0, 12344, 12345}, {0.1 + 0.2, 1, 0.3, 0.3},
        {1.23456, 10, 1.23456, 1.23456}, {1e20, 2, 1e20, 1e20},      {5e-324, 2, 0.0, 0.0},
        {1250, -2, 1200, 1300},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.x << " to " << c.decimals);
        EXPECT_EQ(RoundHalfEven(c.x, c.decimals), c.halfEven);
        EXPECT_EQ(RoundHalfAway(c.x, c.decimals), c.halfAway);
    }
}

// Rounding by way of decimal texts, as the shown digits are rounded: the reference the rounding must
// agree with bit for bit.
double RoundThroughTexts(double x, int decimals, bool halvesAway) {
    // A double's 15 leading digits end well before 400 places, so nothing is left to round.
    if (!std::isfinite(x) || x == 0 || decimals > 400) return x;
    if (decimals < -400) return std::copysign(0.0, x);
    char buf[64];
    // Precision 14 gives 15 significant digits, so 2.675 becomes 2.67500000000000e+00 and its half
    // shows exactly.
    auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(x), std::chars_format::scientific, 14);
    const std::string text(buf, res.ptr);
    const std::string digits = text.substr(0, 1) + text.substr(2, 14);
    const int exponent = std::stoi(text.substr(text.find('e') + 1));
    // The number of leading digits that stay. For 2.675 to 2 places it is 0 + 1 + 2 = 3: 267 is
    // kept, the next digit is 5 with only zeros after it, and odd 267 goes up to 268.
    const int keep = exponent + 1 + decimals;
    if (keep >= 15) return x;
    // The value is below a tenth of the last place kept, so it cannot round up.
    if (keep < 0) return std::copysign(0.0, x);
    // std::stoll throws on an empty text, so keep 0 needs its own case. The 0 counts as even: 0.5
    // to 0 places stays 0, or becomes 1 when halves go away from zero.
    int64_t kept = keep == 0 ? 0 : std::stoll(digits.substr(0, keep));
    const int next = digits[keep] - '0';
    const bool restNonZero = digits.find_first_not_of('0', keep + 1) != std::string::npos;
    if (next > 5 || (next == 5 && (restNonZero || halvesAway || kept % 2 == 1))) ++kept;
    // Parsing 268e-2 gives the double nearest to 2.68, without the extra error of scaling by a
    // power of ten.
    const std::string scaled = std::to_string(kept) + "e" + std::to_string(-decimals);
    double result = 0;
    std::from_chars(scaled.data(), scaled.data() + scaled.size(), result);
    // A negative value rounded to zero is -0 here, unlike in the form without decimals.
    return std::copysign(result, x);
}

TEST(Rounding, ToDecimalsAgreesWithRoundingThroughTexts) {
    std::vector<double> values = {0.5,   1.5,    2.5,    -2.5,   2.675,   1.005,   0.285, 999.995,
                                  9.995, -9.995, 1e-300, 5e-324, 1e300,   1e15,    1e16,  123456789012345.6,
                                  0.15,  0.25,   0.35,   -0.45,  1.0 / 3, 2.0 / 3, 1e-5,  99999.5};
    // Halves and their neighbours at every scale, and a spread of ordinary readings.
    for (int i = 0; i < 4000; ++i) {
        // Scatters thousandths between -10.005 and 10.005, so adding 0.0005 below makes halves at
        // the third decimal.
        const double x = (i * 7919 % 20011 - 10005) / 1000.0;
        values.push_back(x);
        values.push_back(x + 0.0005);
        values.push_back(std::nextafter(x + 0.0005, 0.0));
        values.push_back(x * std::pow(10.0, i % 41 - 20));
    }
    for (const double x : values)
        for (const int decimals : {-401, -400, -20, -3, -1, 0, 1, 2, 3, 5, 10, 14, 15, 20, 300, 400, 401}) {
            SCOPED_TRACE(::testing::Message() << x << " to " << decimals);
            EXPECT_EQ(std::bit_cast<uint64_t>(RoundHalfEven(x, decimals)),
                      std::bit_cast<uint64_t>(RoundThroughTexts(x, decimals, false)));
            EXPECT_EQ(std::bit_cast<uint64_t>(RoundHalfAway(x, decimals)),
                      std::bit_cast<uint64_t>(RoundThroughTexts(x, decimals, true)));
        }
}

TEST(Rounding, LeavesNonFiniteValuesAlone) {
    // NaN is not equal to itself, so EXPECT_EQ could not check it.
    EXPECT_TRUE(std::isnan(RoundHalfEven(std::nan(""), 2)));
    EXPECT_EQ(RoundHalfAway(INFINITY, 2), INFINITY);
}

}  // namespace
}  // namespace vb
