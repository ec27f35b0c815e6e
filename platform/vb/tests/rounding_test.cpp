#include "platform/vb/Rounding.h"

#include <gtest/gtest.h>

#include <cmath>

namespace vb {
namespace {

struct WholeCase {
    double x;
    double halfEven;
    double halfAway;
};

TEST(Rounding, ToWholeNumbers) {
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
        {1e300, 1e300, 1e300},
        {4503599627370497.0, 4503599627370497.0, 4503599627370497.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.x);
        EXPECT_EQ(RoundHalfEven(c.x), c.halfEven);
        EXPECT_EQ(RoundHalfAway(c.x), c.halfAway);
    }
}

struct DecimalCase {
    double x;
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
        SCOPED_TRACE(testing::Message() << c.x << " to " << c.decimals);
        EXPECT_EQ(RoundHalfEven(c.x, c.decimals), c.halfEven);
        EXPECT_EQ(RoundHalfAway(c.x, c.decimals), c.halfAway);
    }
}

TEST(Rounding, LeavesNonFiniteValuesAlone) {
    EXPECT_TRUE(std::isnan(RoundHalfEven(std::nan(""), 2)));
    EXPECT_EQ(RoundHalfAway(INFINITY, 2), INFINITY);
}

}  // namespace
}  // namespace vb
