/*
 * Runs one test over a table of widths and decimals, checking the mask, value range and digit
 * pattern that each pair gives.
 */
#include <gtest/gtest.h>

#include "controls/update/FieldMasks.h"

namespace jxupdate {
namespace {

struct MaskCase {
    int length;
    int decimals;
    const char* mask;
    double min;
    double max;
    const char* pointPattern;
    const char* commaPattern;
};

class FieldMasksTest : public ::testing::TestWithParam<MaskCase> {};

TEST_P(FieldMasksTest, WidthAndDecimalsGiveMaskRangeAndPattern) {
    const MaskCase& c = GetParam();
    EXPECT_EQ(NumericMask(c.length, c.decimals), c.mask);
    const NumericRange range = WidthRange(c.length, c.decimals);
    EXPECT_DOUBLE_EQ(range.MinValue, c.min);
    EXPECT_DOUBLE_EQ(range.MaxValue, c.max);
    EXPECT_EQ(NumberPattern(c.length, c.decimals, "."), c.pointPattern);
    EXPECT_EQ(NumberPattern(c.length, c.decimals, ","), c.commaPattern);
}

// In width 6 with 2 decimals the point takes one place, leaving 999.99; a minus sign takes
// another, leaving -99.99. Width 3 with 2 decimals has no place for a sign, so its minimum is 0.
// Negative decimals count as 0, and a width of 0 or less gives empty texts.
INSTANTIATE_TEST_SUITE_P(
    Widths, FieldMasksTest,
    ::testing::Values(MaskCase{6, 2, "##0.00", -99.99, 999.99, "###.##", "###,##"},
                      MaskCase{5, 1, "##0.0", -99.9, 999.9, "###.#", "###,#"},
                      MaskCase{4, 0, "###0", -999, 9999, "####", "####"},
                      MaskCase{3, 2, ".00", 0, 0.99, ".##", ",##"}, MaskCase{1, 0, "0", 0, 9, "#", "#"},
                      // Decimals not below the width are taken as width - 1.
                      MaskCase{3, 3, ".00", 0, 0.99, ".##", ",##"}, MaskCase{2, -1, "#0", -9, 99, "##", "##"},
                      MaskCase{0, 0, "", 0, 0, "", ""}, MaskCase{-2, 1, "", 0, 0, "", ""}));

}  // namespace
}  // namespace jxupdate
