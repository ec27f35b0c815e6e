/*
 * Checks the F and t comparison of two sets and the critical values behind it. A set is given as
 * standard deviation, average and count, and the tables are read with count - 1. The difference
 * marks are 1 for different, -1 for not different and 0 for not tested.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "repository/stats/ComparisonTests.h"

namespace {

using namespace jxrep::stats;

// These values belong to the fitted curve and not to an exact t table, whose one-sided 5 percent
// point for 1 degree of freedom is 6.314.
TEST(TPoint, FittedApproximation) {
    EXPECT_NEAR(TPoint(1), 6.2951, 1e-4);
    EXPECT_NEAR(TPoint(2), 3.0165, 1e-4);
    EXPECT_NEAR(TPoint(10), 1.7932, 1e-4);
    EXPECT_NEAR(TPoint(30), 1.7102, 1e-4);
    EXPECT_NEAR(TPoint(1000000), 1.6817248, 1e-6);
}

TEST(GetFandT, WorkedExamples) {
    FandT equal = GetFandT({1, 3, 2}, {1, 5, 2});
    EXPECT_EQ(equal.fCalc, 1);
    EXPECT_EQ(equal.fTable, 161.446224);
    EXPECT_EQ(equal.fDiff, -1);
    EXPECT_EQ(equal.tTable, TPoint(1));
    EXPECT_DOUBLE_EQ(equal.tCalc, 2);  // |3 - 5| / sqrt(1/2 + 1/2)
    EXPECT_EQ(equal.tDiff, -1);

    FandT wider = GetFandT({4, 10, 11}, {2, 14, 31});
    EXPECT_EQ(wider.fCalc, 4);
    EXPECT_EQ(wider.fTable, 2.16457963);  // numerator 10, denominator 30
    EXPECT_EQ(wider.fDiff, 1);
    EXPECT_DOUBLE_EQ(wider.tCalc, 4 / std::sqrt(4.0 / 31 + 16.0 / 11));
    // Each critical t is weighted by the variance of its set, 4 and 16, which gives about 1.78;
    // the calculated t is about 3.18, hence a difference.
    EXPECT_DOUBLE_EQ(wider.tTable, (4 * TPoint(30) + 16 * TPoint(10)) / 20);
    EXPECT_EQ(wider.tDiff, 1);

    // The second set on top: numerator 30 (bin 30), denominator 10.
    FandT reversed = GetFandT({2, 12, 31}, {4, 10, 11});
    // The larger variance goes on top whichever set holds it, so the ratio is 16 / 4 and not 4 /
    // 16.
    EXPECT_EQ(reversed.fCalc, 4);
    EXPECT_EQ(reversed.fTable, GetTableF(30, 10));
}

TEST(GetFandT, SameSetTwiceIsNotDifferent) {
    FandT r = GetFandT({1.5, 7, 20}, {1.5, 7, 20});
    EXPECT_EQ(r.fCalc, 1);
    EXPECT_EQ(r.tCalc, 0);
    EXPECT_EQ(r.fDiff, -1);
    EXPECT_EQ(r.tDiff, -1);
}

TEST(GetFandT, LargeCountsReadTheLastRowAndColumn) {
    FandT r = GetFandT({1, 0, 1000}, {1, 0, 5000});
    EXPECT_EQ(r.fTable, 1);
    FandT rows = GetFandT({1, 0, 1000}, {2, 0, 11});
    EXPECT_EQ(rows.fTable, 1.84016358);  // numerator 10, denominator 999
}

TEST(GetFandT, NotTestedWithoutSpreadOrValues) {
    const SetStatistics good{1, 5, 10};
    // No spread, then counts of one, zero and below zero; each is tried as first and as second
    // set.
    const SetStatistics bad[] = {{0, 5, 10}, {1, 5, 1}, {1, 5, 0}, {1, 5, -3}};
    for (const SetStatistics& b : bad) {
        for (FandT r : {GetFandT(good, b), GetFandT(b, good)}) {
            EXPECT_EQ(r.fDiff, 0);
            EXPECT_EQ(r.fCalc, 0);
            EXPECT_EQ(r.fTable, 0);
            EXPECT_EQ(r.tDiff, 0);
            EXPECT_EQ(r.tCalc, 0);
            EXPECT_EQ(r.tTable, 0);
        }
    }
}

// A ratio equal to the critical value is not a difference.
TEST(GetFandT, EqualToTheCriticalValueIsNotDifferent) {
    // Denominator 10 (first set), numerator df (second set, with a standard deviation whose square
    // is exactly the cell).
    std::optional<SetStatistics> second;
    for (int32_t df = 1; df <= 30 && !second; ++df) {
        double f = GetTableF(10, df);
        // A rounded square root need not square back to f, so the root and its neighbour on each
        // side are tried. The first set has variance 1, which makes the ratio x * x itself.
        for (double x = std::nextafter(std::sqrt(f), 0.0), k = 0; k < 3; ++k, x = std::nextafter(x, 10.0)) {
            if (x * x == f) second = SetStatistics{x, 0, df + 1};
        }
    }
    // Stops the test before an empty optional is dereferenced.
    ASSERT_TRUE(second.has_value());
    FandT r = GetFandT({1, 0, 11}, *second);
    EXPECT_EQ(r.fCalc, r.fTable);
    EXPECT_EQ(r.fDiff, -1);
}

TEST(GetTableF, SameTableAsTheLookupClass) {
    EXPECT_EQ(GetTableF(0, 3), 0);
    EXPECT_EQ(GetTableF(3, -1), 0);
    EXPECT_EQ(GetTableF(5, 5), 5.05033881);
    EXPECT_EQ(GetTableF(11, 11), 2.85362489);
}

}  // namespace
