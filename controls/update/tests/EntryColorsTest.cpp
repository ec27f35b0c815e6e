/*
 * Checks how an entered value is judged against its limits and how the verdict becomes cell, text
 * and due-row colours. The tests build limits or entries by hand, pass them to the colour
 * functions and compare with colours taken from ApplicationValueColors or with fixed numbers. No
 * application files or view are needed, so the cases do not depend on each other.
 */
#include <gtest/gtest.h>

#include "controls/update/EntryColors.h"

namespace jxupdate {
namespace {

TEST(EntryColors, TintAndSplit) {
    // A full channel stays at 255 and an empty one rises to 125, so tinting lightens a colour and
    // turns black into grey.
    EXPECT_EQ(TintColor(Rgb(255, 0, 0)), Rgb(255, 125, 125));
    EXPECT_EQ(TintColor(Rgb(0, 0, 0)), Rgb(125, 125, 125));
    // Red sits in the lowest byte: 0x40 is 64, 0x80 is 128 and 0xFF is 255.
    const RgbParts p = SplitColor(0x00FF8040);
    EXPECT_EQ(p.Red, 64);
    EXPECT_EQ(p.Green, 128);
    EXPECT_EQ(p.Blue, 255);
}

// The first member selects the kind of limit. With 2 the second member, the fixed value, counts
// and the third is ignored. The target is left at its default.
EntryLimits FixedLimits() {
    EntryLimits l;
    l.USL = {2, 10, 0};
    l.UCL = {2, 8, 0};
    l.UWL = {2, 7, 0};
    l.LWL = {2, 3, 0};
    l.LCL = {2, 2, 0};
    l.LSL = {2, 1, 0};
    return l;
}

struct ColorCase {
    const char* text;
    // A pointer to member lets a case name the expected colour by its role, since the colour
    // itself is only read from ApplicationValueColors when the test runs.
    int32_t ValueColors::*expected;
};

class ValueColorTest : public ::testing::TestWithParam<ColorCase> {};

TEST_P(ValueColorTest, JudgesAgainstTheLimitsEqualIsWithin) {
    const ValueColors colors = ApplicationValueColors();
    EXPECT_EQ(ValueColorAgainst(colors, "N", FixedLimits(), GetParam().text), colors.*GetParam().expected)
        << GetParam().text;
}

// The outermost limit passed decides, and a value equal to a limit has not passed it. So 10 is
// within USL 10 but beyond UCL 8 and gets the control colour, while 7.5 passes only UWL 7. Empty
// or non-numeric text is not judged.
INSTANTIATE_TEST_SUITE_P(Values, ValueColorTest,
                         ::testing::Values(ColorCase{"10.01", &ValueColors::SpecColor},
                                           ColorCase{"10", &ValueColors::ControlColor},
                                           ColorCase{"9", &ValueColors::ControlColor},
                                           ColorCase{"7.5", &ValueColors::WarningColor},
                                           ColorCase{"7", &ValueColors::InLimitsColor},
                                           ColorCase{"3", &ValueColors::InLimitsColor},
                                           ColorCase{"2.5", &ValueColors::WarningColor},
                                           ColorCase{"1.5", &ValueColors::ControlColor},
                                           ColorCase{"0.5", &ValueColors::SpecColor},
                                           ColorCase{"", &ValueColors::NeutralColor},
                                           ColorCase{"abc", &ValueColors::NeutralColor}));

TEST(EntryColors, CalculatedLimitsComeFromTheSelection) {
    const ValueColors colors = ApplicationValueColors();
    EntryLimits l;
    l.UCL = {1, 100, 5};  // calculated: the fixed value is not used
    EXPECT_EQ(ValueColorAgainst(colors, "A", l, "6"), colors.ControlColor);
    EXPECT_EQ(ValueColorAgainst(colors, "A", l, "5"), colors.InLimitsColor);
    // A text variable stays neutral even beyond its limit, and a numeric one without limits is
    // neutral too, not in limits.
    EXPECT_EQ(ValueColorAgainst(colors, "T", l, "6"), colors.NeutralColor);
    EXPECT_EQ(ValueColorAgainst(colors, "N", EntryLimits{}, "6"), colors.NeutralColor);
}

TEST(EntryColors, CellColorsOfBothSchemes) {
    const ValueColors colors = ApplicationValueColors();
    // The flag picks the scheme: false puts black text on a tinted background, true puts coloured
    // text on the grid's background.
    const CellColors modern = ValueCellColors(colors, false, colors.ControlColor);
    EXPECT_EQ(modern.Text, kBlack);
    EXPECT_EQ(modern.Back, TintColor(colors.ControlColor));
    const CellColors classic = ValueCellColors(colors, true, colors.ControlColor);
    EXPECT_EQ(classic.Text, colors.ControlColor);
    EXPECT_EQ(classic.Back, colors.GridBackColor);
    EXPECT_EQ(ValueCellColors(colors, true, colors.InLimitsColor).Text, Rgb(84, 252, 84));
    const CellColors neutral = ValueCellColors(colors, false, colors.NeutralColor);
    EXPECT_EQ(neutral.Text, colors.NeutralColor);
    EXPECT_EQ(neutral.Back, colors.GridBackColor);
    // A neutral value being entered takes the highlight colour, a judged one the tint of its
    // verdict.
    EXPECT_EQ(EnteredTextColor(colors, colors.NeutralColor), colors.HighlightColor);
    EXPECT_EQ(EnteredTextColor(colors, colors.SpecColor), TintColor(colors.SpecColor));
}

struct DueCase {
    int16_t due;
    const char* required;
    const char* text;
    int32_t color;
};

class DueColorTest : public ::testing::TestWithParam<DueCase> {};

TEST_P(DueColorTest, MarksTheRowsNumber) {
    EntryInfo e;
    e.Due = GetParam().due;
    e.Required = GetParam().required;
    EXPECT_EQ(ShowDueColor(e, GetParam().text), GetParam().color);
}

// Blanks count as no input, so two spaces on a required due row still give red. Text, or a Due of
// 0, gives blue. Optional and hidden rows stay white when due, and a Due of 2 answers -1.
INSTANTIATE_TEST_SUITE_P(Rows, DueColorTest,
                         ::testing::Values(DueCase{0, "Y", "", kDueBlue}, DueCase{1, "Y", "5", kDueBlue},
                                           DueCase{1, "Y", "  ", kDueRed}, DueCase{1, "N", "", kDueWhite},
                                           DueCase{1, "H", "", kDueWhite}, DueCase{2, "Y", "", -1}));

}  // namespace
}  // namespace jxupdate
