// The statistics of random data sets against an independent implementation of the textbook
// quantities. Where the calculation departs from the textbook on purpose, the expected value
// models that departure.
#include <gtest/gtest.h>

#include <random>

#include "platform/vb/Rounding.h"
#include "repository/tests/CalcTestSupport.h"

#if __has_include(<boost/math/distributions/normal.hpp>)
#include <boost/math/distributions/normal.hpp>
#include <boost/math/statistics/univariate_statistics.hpp>
#define JX_HAVE_BOOST_MATH 1
#endif

namespace jxrep::testing {
namespace {

using CalcCrossCheckTest = CalcTest;

#ifdef JX_HAVE_BOOST_MATH
// The normal table holds four decimals below z = 2.20 and six from there on, and nothing from
// z = 5.00; z is taken to the nearest hundredth, halves to even.
struct TableTail {
    double area;
    double tolerance;
};
TableTail ModelledTail(double z) {
    double k = vb::RoundHalfEven(std::abs(z * 100));
    if (k >= 500) return {0, 0};
    boost::math::normal standard;
    return {boost::math::cdf(boost::math::complement(standard, k / 100)), k < 220 ? 0.5e-4 : 0.5e-6};
}
#endif

TEST_F(CalcCrossCheckTest, RandomDataSetsAgreeWithTheTextbook) {
#ifndef JX_HAVE_BOOST_MATH
    GTEST_SKIP() << "Boost.Math headers (Debian package libboost-dev) are not installed";
#else
    struct Case {
        unsigned seed;
        int n;
        double mean, sd;
        int textCells;  // non-numeric, non-blank cells among the values
    };
    const Case cases[] = {
        {1, 2, 10, 1, 0},  {2, 3, 0, 0.01, 0},    {3, 7, -50, 4, 0},       {4, 30, 100, 0.5, 0},
        {5, 250, 3, 2, 0}, {6, 1000, 25, 0.1, 0}, {7, 5000, 0.5, 0.02, 0}, {8, 500, 10, 1, 25},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seed);
        Rep().Clear();
        auto field = AddField("X", jxNumeric, 12, 4);
        const double usl = c.mean + 2.5 * c.sd, lsl = c.mean - 2 * c.sd;
        Fix(field, &jxChartLimits::setUSL, &jxChartLimits::setUSLType, usl);
        Fix(field, &jxChartLimits::setLSL, &jxChartLimits::setLSLType, lsl);
        std::mt19937 random(c.seed);
        std::normal_distribution<double> normal(c.mean, c.sd);
        std::vector<double> numbers;
        std::vector<vb::Variant> cells;
        for (int i = 0; i < c.n; ++i) {
            numbers.push_back(normal(random));
            cells.emplace_back(numbers.back());
        }
        for (int i = 0; i < c.textCells; ++i) cells.insert(cells.begin() + 3 * i, vb::Variant("n.m."));
        Column(1, cells);
        Calc();

        const double n = static_cast<double>(numbers.size());
        const double mean = boost::math::statistics::mean(numbers);
        const double sd = std::sqrt(boost::math::statistics::sample_variance(numbers));
        // N counts the text cells too, so the average is the sum over all of them: deliberate.
        const double nonBlank = n + c.textCells;
        const double average = mean * n / nonBlank;
        const double tolerance = 1e-9 * (std::abs(c.mean) + c.sd);
        EXPECT_EQ(Value(DST_NUMPOINTS), nonBlank);
        EXPECT_NEAR(Value(DST_AVERAGE), average, tolerance);
        // S-pop is the sample deviation (divisor n - 1) about the stored average.
        double squares = 0;
        for (double x : numbers) squares += (x - average) * (x - average);
        const double spop = std::sqrt(squares / (n - 1));
        if (c.textCells == 0) {
            EXPECT_NEAR(Value(DST_POPSD), sd, 1e-9 * sd);
        }
        EXPECT_NEAR(Value(DST_POPSD), spop, 1e-9 * spop);

        const double cp = (usl - lsl) / (6 * spop);
        const double cpk = std::min(usl - average, average - lsl) / (3 * spop);
        EXPECT_NEAR(Value(DST_CP), cp, 1e-9 * cp);
        EXPECT_NEAR(Value(DST_CPK), cpk, 1e-9 * std::abs(cpk));

        const double above = static_cast<double>(
            std::count_if(numbers.begin(), numbers.end(), [&](double x) { return x > usl; }));
        const double below = static_cast<double>(
            std::count_if(numbers.begin(), numbers.end(), [&](double x) { return x < lsl; }));
        EXPECT_DOUBLE_EQ(Value(DST_OBSPCT_ABOVE_USL), above / nonBlank * 100);
        EXPECT_DOUBLE_EQ(Value(DST_OBSPCT), (above + below) / nonBlank * 100);

        const TableTail upper = ModelledTail((usl - average) / spop);
        const TableTail lower = ModelledTail((average - lsl) / spop);
        EXPECT_NEAR(Value(DST_CALCPCT_ABOVE_USL), upper.area * 100, upper.tolerance * 100 + 1e-12);
        EXPECT_NEAR(Value(DST_CALCPCT_BELOW_LSL), lower.area * 100, lower.tolerance * 100 + 1e-12);
        EXPECT_NEAR(Value(DST_CALCPCT), (upper.area + lower.area) * 100,
                    (upper.tolerance + lower.tolerance) * 100 + 1e-12);
    }
#endif
}

}  // namespace
}  // namespace jxrep::testing
