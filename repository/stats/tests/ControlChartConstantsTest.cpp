/*
 * Checks the control chart factors and the small functions around them: midpoint, Cp and the sigma
 * count. The factors are tested twice, against values integrated from the normal distribution and
 * against fixed rows. The integration does not use the table, so a mistyped entry shows up even in
 * a row that is not listed.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/vb/Error.h"
#include "repository/stats/ControlChartConstants.h"

namespace {

using namespace jxrep::stats;

double NormalCdf(double x) {
    return 0.5 * std::erfc(-x / std::sqrt(2.0));
}

// d2 and d3, the mean and standard deviation of the range of n standard normal values, by
// numerical integration: E[R] = integral of 1 - F^n - (1 - F)^n, and E[R^2] = 2 x the double
// integral over x < y of 1 - F(y)^n - (1 - F(x))^n + (F(y) - F(x))^n.
struct RangeMoments {
    double d2;
    double d3;
};

RangeMoments RangeOfNormals(int n) {
    // The normal density is negligible beyond 9 standard deviations, so the cut ends do not
    // matter. The step is 18 / 720 = 0.025.
    const double lo = -9, hi = 9;
    const int steps = 720;
    const double h = (hi - lo) / steps;
    std::vector<double> f(steps + 1);
    for (int i = 0; i <= steps; ++i) f[i] = NormalCdf(lo + i * h);
    double mean = 0, square = 0;
    for (int i = 0; i <= steps; ++i) {
        // Trapezoidal rule: the two end points count half.
        double wi = (i == 0 || i == steps) ? 0.5 : 1;
        mean += wi * (1 - std::pow(f[i], n) - std::pow(1 - f[i], n));
        // Only points with x below y are summed, f[j] being F(x) and f[i] being F(y).
        for (int j = 0; j < i; ++j) {
            double wj = j == 0 ? 0.5 : 1;
            square += wi * wj * (1 - std::pow(f[i], n) - std::pow(1 - f[j], n) + std::pow(f[i] - f[j], n));
        }
        // The diagonal x = y counts half.
        square += wi * 0.5 * (1 - std::pow(f[i], n) - std::pow(1 - f[i], n));
    }
    mean *= h;
    // One h for each direction of the double integral, and the 2 from the formula for E[R^2].
    square *= 2 * h * h;
    return {mean, std::sqrt(square - mean * mean)};
}

// The table against factors worked out from the normal distribution, to three decimals.
TEST(TableXR, FactorsFollowFromTheRangeOfNormalSamples) {
    for (int n = 2; n <= kLargestSubgroup; ++n) {
        RangeMoments m = RangeOfNormals(n);
        // For n = 2, d2 is about 1.128 and d3 about 0.853, so A2 is 3 / (1.128 * 1.414) = 1.880
        // and D4 is 3.267. D3 would be negative and is held at 0. The tolerance for A2 and d2 is a
        // little over half a unit in the third decimal.
        const XRFactors& f = TableXR(n);
        EXPECT_NEAR(f.d2, m.d2, 0.0006) << n;
        EXPECT_NEAR(f.A2, 3 / (m.d2 * std::sqrt(n)), 0.0006) << n;
        EXPECT_NEAR(f.D4, 1 + 3 * m.d3 / m.d2, 0.0015) << n;
        EXPECT_NEAR(f.D3, std::max(0.0, 1 - 3 * m.d3 / m.d2), 0.0015) << n;
    }
}

TEST(TableXR, PublishedRows) {
    struct Row {
        int n;
        double A2, D3, D4;
    };
    const Row rows[] = {{2, 1.880, 0, 3.267},      {3, 1.023, 0, 2.574},      {4, 0.729, 0, 2.282},
                        {5, 0.577, 0, 2.114},      {6, 0.483, 0, 2.004},      {7, 0.419, 0.076, 1.924},
                        {10, 0.308, 0.223, 1.777}, {15, 0.223, 0.347, 1.653}, {20, 0.180, 0.415, 1.585},
                        {25, 0.153, 0.459, 1.541}};
    for (const Row& r : rows) {
        // The expected number is narrowed to float first: 1.023 as a double is not equal to the
        // same decimal stored as a float.
        EXPECT_EQ(TableXR(r.n).A2, static_cast<float>(r.A2)) << r.n;
        EXPECT_EQ(TableXR(r.n).D3, static_cast<float>(r.D3)) << r.n;
        EXPECT_EQ(TableXR(r.n).D4, static_cast<float>(r.D4)) << r.n;
    }
}

TEST(TableXR, FactorsAreSinglePrecisionWidened) {
    EXPECT_EQ(static_cast<double>(TableXR(2).A2), 1.8799999952316284);
    EXPECT_EQ(static_cast<double>(TableXR(5).A2), 0.5770000219345093);
}

TEST(TableXR, SubgroupOfOneHoldsZerosAndOutsideRangeFails) {
    EXPECT_EQ(TableXR(1).A2, 0);
    EXPECT_EQ(TableXR(1).D3, 0);
    EXPECT_EQ(TableXR(1).D4, 0);
    for (int n : {0, 26, -1}) {
        try {
            // A call that returns leads to the failure below it; an exception of another type
            // escapes the handler and fails the test too.
            TableXR(n);
            ADD_FAILURE() << n;
        } catch (const vb::Error& e) {
            EXPECT_EQ(e.Number(), vb::err::SubscriptOutOfRange);
        }
    }
}

TEST(Midpoint, HalfwayFromEitherSide) {
    EXPECT_EQ(Midpoint(3, 7), 5);
    EXPECT_EQ(Midpoint(7, 3), 5);
    EXPECT_EQ(Midpoint(-2, -2), -2);
    // The distance between the two overflows, although the midpoint 0 would fit.
    EXPECT_THROW(Midpoint(1.7e308, -1.7e308), vb::Error);
}

TEST(CalcCp, ReciprocalOfTheCapabilityRatio) {
    struct Case {
        double cr, cp;
    };
    // Ratios as close to zero as 0.0001, on either side, give no value; larger negative ones keep
    // their sign.
    const Case cases[] = {
        {0.5, 2}, {-0.5, -2}, {0.00005, kNoValue}, {-0.0001, kNoValue}, {kNoValue, kNoValue}};
    for (const Case& c : cases) EXPECT_EQ(CalcCp(c.cr), c.cp) << c.cr;
}

TEST(CalcSigma, PrefersTheFixedPairsInOrder) {
    struct Case {
        FixedLimits limits;
        double s;
        double sigma;
    };
    // Both specification limits give (10 - 4) / 0.5 = 12. With one limit and the target the
    // distance is doubled: 2 * (10 - 9) / 0.5 = 4. A single limit or a target alone gives no
    // value.
    const Case cases[] = {
        {{.USL = 10, .LSL = 4}, 0.5, 12},
        {{.USL = 10, .TGT = 7, .LSL = 4}, 0.5, 12},
        {{.USL = 10, .TGT = 7}, 0.5, 12},
        {{.TGT = 7, .LSL = 4}, 0.5, 12},
        {{.USL = 10, .TGT = 9}, 0.5, 4},
        {{.USL = 10}, 0.5, kNoValue},
        {{.TGT = 7}, 0.5, kNoValue},
        {{.USL = 10, .LSL = 4}, 0.0001, kNoValue},
        {{.USL = 10, .LSL = 4}, -0.0001, kNoValue},
        {{.USL = 10, .LSL = 4}, kNoValue, kNoValue},
        {{.USL = 10, .LSL = 4}, -0.5, -12},
    };
    for (const Case& c : cases) EXPECT_EQ(CalcSigma(c.s, c.limits), c.sigma) << c.s;
}

}  // namespace
