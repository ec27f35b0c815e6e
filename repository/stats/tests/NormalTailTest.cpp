/*
 * Checks GetTableZ, a table of upper tail areas of the normal distribution indexed by hundredths
 * of z, at chosen rows and for the precision of its entries.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "repository/stats/NormalTail.h"

namespace {

using jxrep::stats::GetTableZ;

TEST(GetTableZ, TelltaleRows) {
    struct Row {
        int16_t index;
        double area;
    };
    // Index 196 stands for z = 1.96 and gives 0.025. From 490 on the area rounds to 0, and an
    // index outside 0..499 also gives 0 instead of an error.
    const Row rows[] = {{0, 0.5},        {1, 0.496},      {10, 0.4602},    {50, 0.3085},    {100, 0.1587},
                        {164, 0.0505},   {165, 0.0495},   {196, 0.025},    {200, 0.0228},   {219, 0.0143},
                        {220, 0.013903}, {250, 0.00621},  {300, 0.00135},  {309, 0.001001}, {350, 0.000233},
                        {400, 0.000032}, {450, 0.000003}, {489, 0.000001}, {490, 0},        {499, 0},
                        {-1, 0},         {500, 0},        {32767, 0},      {-32768, 0}};
    for (const Row& r : rows) EXPECT_EQ(GetTableZ(r.index), r.area) << r.index;
}

TEST(GetTableZ, FourDecimalsThenSix) {
    for (int16_t i = 0; i <= 499; ++i) {
        // Entries have four decimals up to index 219 and six after it, so the scaled entry must be
        // a whole number.
        double scaled = GetTableZ(i) * (i <= 219 ? 1e4 : 1e6);
        EXPECT_NEAR(scaled, std::round(scaled), 1e-6) << i;
    }
}

}  // namespace
