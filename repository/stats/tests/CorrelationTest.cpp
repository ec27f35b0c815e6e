/*
 * Checks CalcCC, which fits a line through pairs of numbers and rates their correlation. A table
 * of small cases covers perfect, moderate and degenerate input, and two further tests cover many
 * pairs and very small units.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "repository/stats/Correlation.h"
#include "repository/stats/StatValues.h"

namespace {

using namespace jxrep::stats;

struct CorrelationCase {
    const char* name;
    std::vector<double> x, y;
    double r, t;
    bool significant;
    double m, b, se;
};

TEST(CalcCC, WorkedExamples) {
    // In "moderate" both sums of squared deviations are 5 and the products sum to 4, so R = M = 4
    // / 5 and B = 2.5 - 0.8 * 2.5 = 0.5. A perfect line has no finite T, so three pairs expect 2
    // and two pairs expect 0. With x constant, M and B are 0 and Se is taken from y itself:
    // sqrt((1 + 4 + 9) / 1).
    const CorrelationCase cases[] = {
        {"perfect rise", {1, 2, 3}, {2, 4, 6}, 1, 2, true, 2, 0, 0},
        {"perfect fall", {1, 2, 3}, {6, 4, 2}, -1, 2, true, -2, 8, 0},
        {"moderate", {1, 2, 3, 4}, {1, 3, 2, 4}, 0.8, 0.8 / std::sqrt(0.18), false, 0.8, 0.5, std::sqrt(0.9)},
        {"two pairs", {1, 2}, {5, 3}, -1, 0, false, -2, 7, 0},
        {"x constant", {2, 2, 2}, {1, 2, 3}, 0, 0, false, 0, 0, std::sqrt(14.0)},
        {"no pairs", {kGap, 1}, {2, kGap}, 0, 0, false, 0, 0, 0},
        {"gaps left out", {1, kGap, 2, 3}, {2, 9, 4, 6}, 1, 2, true, 2, 0, 0},
    };
    for (const CorrelationCase& c : cases) {
        Correlation cc = CalcCC(c.x, c.y);
        EXPECT_NEAR(cc.R, c.r, 1e-12) << c.name;
        EXPECT_NEAR(cc.T, c.t, 1e-12) << c.name;
        EXPECT_EQ(cc.Significant, c.significant) << c.name;
        EXPECT_NEAR(cc.M, c.m, 1e-12) << c.name;
        EXPECT_NEAR(cc.B, c.b, 1e-12) << c.name;
        EXPECT_NEAR(cc.Se, c.se, 1e-12) << c.name;
    }
}

TEST(CalcCC, StrongCorrelationOverManyPairsIsSignificant) {
    std::vector<double> x, y;
    for (int i = 0; i < 30; ++i) {
        x.push_back(i);
        // The offsets 2, -1, -1 add up to zero over three rows, so they scatter the points without
        // shifting the line.
        y.push_back(i + (i % 3 == 0 ? 2.0 : -1.0));
    }
    Correlation cc = CalcCC(x, y);
    EXPECT_GT(cc.R, 0.9);
    EXPECT_NEAR(cc.T, cc.R * std::sqrt(28.0) / std::sqrt(1 - cc.R * cc.R), 1e-9);
    EXPECT_TRUE(cc.Significant);
    EXPECT_EQ(cc.Pairs, 30);
}

// The degenerate test works on unscaled sums: tiny units hide a real correlation.
TEST(CalcCC, TinyUnitsGiveZeroCorrelation) {
    const std::vector<double> x = {0.001, 0.002, 0.003};
    const std::vector<double> y = {0.002, 0.004, 0.006};
    Correlation cc = CalcCC(x, y);
    EXPECT_EQ(cc.R, 0);
    // The slope survives because it is a ratio: 4e-6 / 2e-6 = 2.
    EXPECT_NEAR(cc.M, 2, 1e-9);
}

}  // namespace
