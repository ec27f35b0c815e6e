/*
 * Tests the area table directly through Ztable, then the step from z to index in GetTableZ. The
 * table is held against fixed entries, textbook values and the area computed with erfc. The
 * GetTableZ cases cover rounding, the cap at 5, negative z and overflow.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "mathtables/JXMathClass.h"
#include "mathtables/Ztable.h"
#include "platform/vb/Error.h"

namespace {

constexpr double kZtableInf = std::numeric_limits<double>::infinity();

using jxmath::Ztable;

struct Entry {
    int32_t k;
    double area;
};

TEST(Ztable, PublishedEntries) {
    // 219 and 220 lie on either side of the change from four decimals to six, 490 is the first
    // index whose area is 0, and 501 and -1 are outside the table.
    const Entry entries[] = {
        {0, 0.5},        {1, 0.496},      {10, 0.4602},    {12, 0.4522},    {38, 0.352},
        {50, 0.3085},    {100, 0.1587},   {164, 0.0505},   {165, 0.0495},   {196, 0.025},
        {200, 0.0228},   {219, 0.0143},   {220, 0.013903}, {250, 0.00621},  {300, 0.00135},
        {309, 0.001001}, {350, 0.000233}, {400, 0.000032}, {450, 0.000003}, {489, 0.000001},
        {490, 0},        {499, 0},        {500, 0},        {501, 0},        {-1, 0},
    };
    for (const Entry& e : entries) EXPECT_EQ(Ztable(e.k), e.area) << e.k;
}

// Textbook normal tail areas.
TEST(Ztable, AgreesWithPrintedTables) {
    const Entry entries[] = {{25, 0.4013},    {67, 0.2514},    {128, 0.1003},  {233, 0.009903},
                             {258, 0.004940}, {372, 0.000100}, {426, 0.000010}};
    for (const Entry& e : entries) EXPECT_NEAR(Ztable(e.k), e.area, 1e-12) << e.k;
}

TEST(Ztable, PrecisionIsFourDecimalsThenSix) {
    for (int32_t k = 0; k <= jxmath::kZtableLast; ++k) {
        double scale = k <= 219 ? 1e4 : 1e6;
        // A value with no more than the stated decimals becomes whole when scaled: 0.0143 x 10000
        // = 143.
        double scaled = Ztable(k) * scale;
        EXPECT_NEAR(scaled, std::round(scaled), 1e-6) << k;
        // Rounding moves a value by at most half a unit of its last decimal; the 1e-12 allows for
        // floating-point error.
        EXPECT_NEAR(Ztable(k), 0.5 * std::erfc(k / 100.0 / std::sqrt(2.0)), 0.5 / scale + 1e-12) << k;
        if (k > 0) {
            // Equality is allowed because rounding can make neighbours the same, as with 499 and
            // 500, both 0.
            EXPECT_LE(Ztable(k), Ztable(k - 1)) << k;
        }
    }
}

TEST(GetTableZ, TakesZAndComplementsNegativeValues) {
    struct Case {
        double z;
        double area;
    };
    // Ties go to the even index: 0.125 gives 12.5 and reads 12, 0.375 gives 37.5 and reads 38. For
    // -7 the index 700 is outside the table, so the area is 0 and the result 1.
    const Case cases[] = {
        {0, 0.5},        {1, 0.1587},       {-1, 1 - 0.1587}, {0.125, 0.4522},  {0.375, 0.352},
        {1.645, 0.0505}, {2.19, 0.0143},    {2.2, 0.013903},  {4.89, 0.000001}, {4.9, 0},
        {7, 0},          {kZtableInf, 0},   {-7, 1},          {-0.001, 0.5},    {0.005, 0.5},
        {-0.005, 0.5},   {4.895, 0.000001}, {-4.9, 1},
    };
    jxmath::JXMathClass math;
    for (const Case& c : cases) EXPECT_EQ(math.GetTableZ(c.z), c.area) << c.z;
}

TEST(GetTableZ, IndexOutsideLongRaisesOverflow) {
    // Only negative z can overflow, since values above 5 are cut to 5 first. -21474836.475 scales
    // to 2147483647.5 in magnitude, which rounds to one more than a Long can hold.
    for (double z : {-30000000.0, -21474836.475, -kZtableInf}) {
        try {
            jxmath::JXMathClass().GetTableZ(z);
            ADD_FAILURE() << "no error for " << z;
        } catch (const vb::Error& e) {
            EXPECT_EQ(e.Number(), vb::err::Overflow);
        }
    }
    EXPECT_EQ(jxmath::JXMathClass().GetTableZ(-21474836.46), 1);
}

}  // namespace
