/*
 * Tests the confidence-bound table at two levels: JXMathClass::UCI for the handling of arguments
 * and UciEntry for the stored values. UciValue insists on a Double result, while IsIntegerZero
 * recognises the answer to arguments without a bound. Values are compared with a six-digit grid
 * and a few constants in full digits, then checked for order along rows and columns. The entries
 * come from one cache shared by the whole process, so a later test may read what an earlier one
 * computed.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "mathtables/JXMathClass.h"
#include "mathtables/UciTable.h"
#include "platform/vb/Error.h"

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

using jxmath::JXMathClass;
using jxmath::UciEntry;

// After reporting a result of another type it returns -1, which no fraction can equal, so the
// caller's comparison fails as well.
double UciValue(int32_t n, double k) {
    vb::Variant v = JXMathClass().UCI(n, k);
    EXPECT_TRUE(v.holds<double>()) << "n=" << n << " k=" << k;
    return v.holds<double>() ? v.get<double>() : -1;
}

// Type and value both count: a Double 0 does not pass.
bool IsIntegerZero(const vb::Variant& v) {
    return v.holds<int16_t>() && v.get<int16_t>() == 0;
}

// Agreement to the 6 significant digits the published grid shows.
::testing::AssertionResult SameToSixDigits(double actual, double expected) {
    // The unit of the sixth significant digit. For 0.0601747 the floor of the logarithm is -2, so
    // the unit is 1e-7 and the allowance 5e-8. The expected value must be above 0.
    double unit = std::pow(10.0, std::floor(std::log10(expected)) - 5);
    if (std::abs(actual - expected) <= 0.5 * unit) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << actual << " vs " << expected;
}

struct GridCell {
    int32_t n;
    double z;
    double bound;
};

TEST(Uci, PublishedGrid) {
    const GridCell grid[] = {
        {2, 0, 0.877603},      {2, 0.5, 0.802860},   {2, 1, 0.742878},      {2, 2, 0.651723},
        {2, 3, 0.581725},      {2, 4, 0.523914},     {2, 6, 0.430651},      {3, 0, 0.828857},
        {3, 0.5, 0.717089},    {3, 1, 0.616552},     {3, 2, 0.453595},      {3, 3, 0.329128},
        {3, 4, 0.233390},      {3, 6, 0.106890},     {5, 0, 0.769013},      {5, 0.5, 0.623538},
        {5, 1, 0.488125},      {5, 2, 0.275106},     {5, 3, 0.137629},      {5, 4, 0.0601747},
        {5, 6, 0.00735491},    {10, 0, 0.698520},    {10, 0.5, 0.526623},   {10, 1, 0.369480},
        {10, 2, 0.148126},     {10, 3, 0.0443518},   {10, 4, 0.00968743},   {10, 6, 1.69304e-4},
        {30, 0, 0.618029},     {30, 0.5, 0.429747},  {30, 1, 0.266392},     {30, 2, 0.0714511},
        {30, 3, 0.0114495},    {30, 4, 1.06098e-3},  {30, 6, 1.63936e-6},   {100, 0, 0.565325},
        {100, 0.5, 0.372862},  {100, 1, 0.212941},   {100, 2, 0.0435147},   {100, 3, 4.53961e-3},
        {100, 4, 2.32659e-4},  {100, 6, 6.68921e-8}, {1001, 0, 0.520731},   {1001, 0.5, 0.328255},
        {1001, 1, 0.174607},   {1001, 2, 0.0280911}, {1001, 3, 2.00333e-3}, {1001, 4, 6.06490e-5},
        {1001, 6, 3.90253e-9},
    };
    for (const GridCell& c : grid) {
        EXPECT_TRUE(SameToSixDigits(UciValue(c.n, c.z), c.bound)) << "n=" << c.n << " z=" << c.z;
    }
}

TEST(Uci, FullDigitsAtZeroAndLargeSizesReadRow1001) {
    EXPECT_EQ(UciValue(2, 0), 0.877602928173325);
    EXPECT_EQ(UciValue(10, 0), 0.698519922521416);
    EXPECT_EQ(UciValue(1001, 0), 0.520731211436103);
    EXPECT_EQ(UciValue(5000, 0), 0.520731211436103);
    // Size 1000 still has its own row; only sizes from 1001 on share the last one.
    EXPECT_EQ(UciValue(1000, 2), UciEntry(1000, 200));
    EXPECT_EQ(UciValue(1001, 2), UciEntry(1001, 200));
    EXPECT_NE(UciEntry(1000, 200), UciEntry(1001, 200));
}

TEST(Uci, SizesBelowTwoGiveIntegerZeroWithoutLookingAtK) {
    for (int32_t n : {1, 0, -7}) {
        // With a valid size 3e7 and infinity would raise error 6, so a 0 here shows that the size
        // is tested first.
        for (double k : {0.0, 2.5, -3.0, 3e7, 1e300, kInf}) {
            EXPECT_TRUE(IsIntegerZero(JXMathClass().UCI(n, k))) << n << " " << k;
        }
    }
}

TEST(Uci, IndexIsKTimes100TakenDownward) {
    struct Case {
        double k;
        int32_t index;
    };
    // 0.28 x 100 comes out just above 28 and 0.29 x 100 just below 29, so both read index 28.
    // 21474836.47 still fits a Long once scaled and is then capped at 600.
    const Case cases[] = {{0.009, 0},   {1.999, 199}, {1.99, 199}, {0.29, 28},  {0.28, 28},        {2, 200},
                          {5.999, 599}, {6, 600},     {6.5, 600},  {1000, 600}, {21474836.47, 600}};
    for (int32_t n : {2, 47}) {
        for (const Case& c : cases) EXPECT_EQ(UciValue(n, c.k), UciEntry(n, c.index)) << n << " " << c.k;
    }
    // Without this difference the 0.29 case could not tell index 28 from 29.
    EXPECT_NE(UciEntry(47, 28), UciEntry(47, 29));
}

TEST(Uci, NegativeKGivesIntegerZero) {
    // -0.001 x 100 is -0.1, which goes down to -1; cutting off the fraction would give index 0 and
    // a bound instead.
    for (double k : {-0.001, -3.0, -21474836.48}) EXPECT_TRUE(IsIntegerZero(JXMathClass().UCI(5, k))) << k;
}

TEST(Uci, IndexOutsideLongRaisesOverflow) {
    // The limit applies to the scaled value: 21474836.48 x 100 is 2147483648, one more than a Long
    // can hold. On the negative side -21474836.48 still fits and -21474836.49 does not.
    for (double k : {3e7, -3e7, 21474836.48, -21474836.49, kInf, -kInf}) {
        try {
            JXMathClass().UCI(2, k);
            ADD_FAILURE() << "no error for " << k;
        } catch (const vb::Error& e) {
            EXPECT_EQ(e.Number(), vb::err::Overflow) << k;
        }
    }
}

TEST(Uci, EntriesCarryAtMostFifteenSignificantDigits) {
    for (int32_t n : {2, 7, 333, 1001}) {
        for (int32_t i : {1, 37, 250, 600}) {
            double v = UciEntry(n, i);
            char text[32];
            std::snprintf(text, sizeof text, "%.14e", v);
            // Uses the same format as the rounding in UciEntry; a value that already has fifteen
            // digits survives the round trip unchanged.
            EXPECT_EQ(std::strtod(text, nullptr), v) << n << " " << i;
        }
    }
}

TEST(Uci, RowsFallStrictlyWithZ) {
    for (int32_t n : {2, 137, 1001}) {
        for (int32_t i = 1; i <= jxmath::kUciLastIndex; ++i) {
            // Strict order also means that no two neighbouring steps may round to the same fifteen
            // digits.
            ASSERT_LT(UciEntry(n, i), UciEntry(n, i - 1)) << "n=" << n << " i=" << i;
        }
    }
}

TEST(Uci, ColumnsAboveZeroFallStrictlyWithN) {
    for (int32_t i : {1, 150, 600}) {
        // Starts at 3 because each size is compared with the one before it and the table begins at
        // 2.
        for (int32_t n = 3; n <= jxmath::kUciLastSize; ++n) {
            ASSERT_LT(UciEntry(n, i), UciEntry(n - 1, i)) << "n=" << n << " i=" << i;
        }
    }
}

TEST(Uci, ZeroColumnFallsTowardsOneHalf) {
    for (int32_t n = 3; n <= jxmath::kUciLastSize; ++n) {
        ASSERT_LT(UciEntry(n, 0), UciEntry(n - 1, 0)) << n;
        ASSERT_GT(UciEntry(n, 0), 0.5) << n;
    }
}

// The bound exceeds the plain normal tail at z and draws nearer to it as n grows.
TEST(Uci, BoundLiesAboveNormalTail) {
    for (int32_t i : {50, 200, 400}) {
        // erfc(z / sqrt(2)) / 2 is the normal area above z, about 0.02275 for i = 200. The bounds
        // there are 0.0280911 for n = 1001 and 0.0435147 for n = 100.
        double tail = 0.5 * std::erfc(i / 100.0 / std::sqrt(2.0));
        EXPECT_GT(UciEntry(1001, i), tail);
        EXPECT_LT(UciEntry(1001, i) - tail, UciEntry(100, i) - tail);
    }
}

}  // namespace
