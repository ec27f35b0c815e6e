/*
 * Checks control rules, the normal tail table and the moving capability figures against results
 * worked out by hand. For the rules, a series goes into a look-back buffer and TestFieldRules
 * answers with the index of the rule that fired, or 0 when none did. The rule tests start from one
 * set of limits and change one property at a time; the capability tests pass spread, mean and
 * limits directly and need no buffer.
 */
#include <gtest/gtest.h>

#include "engine/formula/RuleTests.h"
#include "engine/formula/tests/FakeApplication.h"

namespace formula {
namespace {

using testing::Fixed;

// Limits lie symmetrically around 5, so a test value's zone can be read off at once: 9 is above
// UCL but within USL. Rules "A" switches on the rule at index 1.
VariableFacts Limited() {
    VariableFacts v = testing::Numeric();
    v.USL = Fixed(10);
    v.UCL = Fixed(8);
    v.UWL = Fixed(6);
    v.TGT = Fixed(5);
    v.LWL = Fixed(4);
    v.LCL = Fixed(2);
    v.LSL = Fixed(0);
    v.Rules = "A";
    return v;
}

// The variable is column 3; values oldest first, "m" for missing.
int RunRule(const VariableFacts& v, const RuleFacts& rule, const std::vector<double>& values) {
    // Records count from 1 and the last value is the current record, so the buffer is exactly as
    // long as the series.
    LookBackBuffer buffer(static_cast<int>(values.size()), 3);
    for (size_t i = 0; i < values.size(); ++i) buffer.Set(static_cast<int>(i) + 1, 3, values[i]);
    // Index 0 is a filler, because letter A stands for index 1; a firing rule therefore returns 1
    // here.
    return TestFieldRules(v, 3, {RuleFacts{}, rule}, buffer, static_cast<int>(values.size()));
}

constexpr double m = kMissing;

// At least min of the last max values must meet the condition, the current one among them. With 2
// of 3 above 10, {11, 9, 12} fires, but {11, 12, 9} does not because it ends on 9.
struct RuleCase {
    const char* zone;
    const char* cond;
    int min, max;
    std::vector<double> values;
    bool fires;
};

class ZoneCases : public ::testing::TestWithParam<RuleCase> {};

TEST_P(ZoneCases, FireOnHandComputedSeries) {
    const RuleCase& c = GetParam();
    // RuleFacts takes the counts first and the zone last, unlike RuleCase.
    EXPECT_EQ(RunRule(Limited(), RuleFacts{c.min, c.max, c.cond, c.zone}, c.values), c.fires ? 1 : 0)
        << c.zone << c.cond << " " << c.min << "/" << c.max;
}

// A series shorter than max does not fire, nor does an unknown zone or condition. PREV compares
// each value with the one before it, so 6 of 6 needs seven values.
INSTANTIATE_TEST_SUITE_P(
    EveryZoneAndCondition, ZoneCases,
    ::testing::Values(
        RuleCase{"USL", ">", 2, 3, {11, 9, 12}, true}, RuleCase{"USL", ">", 2, 3, {11, 12, 9}, false},
        RuleCase{"USL", ">", 2, 3, {11, 12}, false}, RuleCase{"USL", ">=", 1, 1, {10}, true},
        RuleCase{"UCL", ">", 1, 1, {8.5}, true}, RuleCase{"UCL", ">", 1, 1, {8}, false},
        RuleCase{"UWL", ">", 2, 3, {7, 7, 5}, false}, RuleCase{"UWL", ">", 2, 3, {7, 5, 7}, true},
        RuleCase{"TARG", "=", 3, 3, {5, 5, 5}, true}, RuleCase{"TARG", "=", 3, 3, {5, 5.5, 5}, false},
        RuleCase{"LWL", "<", 2, 2, {3, 3.9}, true}, RuleCase{"LCL", "<=", 1, 1, {2}, true},
        RuleCase{"LCL", "<", 1, 1, {2}, false}, RuleCase{"LSL", "<", 1, 1, {-0.5}, true},
        RuleCase{"LSL", "<", 1, 1, {0.5}, false}, RuleCase{"USL", "!", 1, 1, {50}, false},
        RuleCase{"+3S", ">", 1, 1, {50}, false}, RuleCase{" USL ", " > ", 1, 1, {50}, true},
        RuleCase{"PREV", ">", 6, 6, {1, 2, 3, 4, 5, 6, 7}, true},
        RuleCase{"PREV", ">", 6, 6, {1, 2, 3, 4, 5, 6}, false},
        RuleCase{"PREV", ">", 6, 6, {1, 2, 3, 3, 5, 6, 7}, false},
        RuleCase{"PREV", "<", 2, 3, {5, 4, 3}, false},  // no value before the window
        RuleCase{"PREV", "<", 2, 3, {9, 5, 4, 3}, true}, RuleCase{"PREV", "<", 3, 3, {5, 4, 4, 3}, false},
        RuleCase{" PREV", "<", 3, 3, {5, 4, 4, 3}, true},  // padded: the value before the window throughout
        RuleCase{"USL", ">", 2, 3, {11, m, 9, 12}, true},  // missing values are left out
        RuleCase{"USL", ">", 1, 2, {11, 12, m}, false}));  // the current record has no value

// The value 11 is above USL in every step, so each 0 comes from the one property changed.
TEST(RuleTestsTest, OnlyTheVariablesNumericTypesAndSwitchedOnRulesTakePart) {
    const RuleFacts rule{1, 1, ">", "USL"};
    VariableFacts text = Limited();
    text.FieldType = "T";
    EXPECT_EQ(RunRule(text, rule, {11}), 0);
    VariableFacts noLimits = Limited();
    for (LimitFacts* l : {&noLimits.USL, &noLimits.UCL, &noLimits.UWL, &noLimits.TGT, &noLimits.LWL,
                          &noLimits.LCL, &noLimits.LSL})
        l->flag = "B";
    EXPECT_EQ(RunRule(noLimits, rule, {11}), 0);
    VariableFacts lowerCase = Limited();
    lowerCase.Rules = "a";
    EXPECT_EQ(RunRule(lowerCase, rule, {11}), 0);
    VariableFacts calculatedLimit = Limited();
    // Flag "C" on USL alone is enough to stop the rule, with the other limits untouched.
    calculatedLimit.USL.flag = "C";
    EXPECT_EQ(RunRule(calculatedLimit, rule, {11}), 0);
}

TEST(RuleTestsTest, TheFirstRuleThatFiresIsReturned) {
    VariableFacts v = Limited();
    v.Rules = "BC";
    LookBackBuffer buffer(1, 3);
    buffer.Set(1, 3, 11);
    // All three rules would fire on 11. A is switched off, so B at index 2 is returned ahead of C
    // at index 3.
    const std::vector<RuleFacts> rules{{}, {1, 1, ">", "USL"}, {1, 1, ">", "UCL"}, {1, 1, ">", "USL"}};
    EXPECT_EQ(TestFieldRules(v, 3, rules, buffer, 1), 2);
}

TEST(NormalTailTest, TableRows) {
    // i is the distance in hundredths; p has four decimals up to 2.19, six from 2.20, and is 0
    // from 4.90 on.
    struct {
        int i;
        double p;
    } rows[] = {{0, 0.5},        {1, 0.4960},     {50, 0.3085},    {100, 0.1587},   {164, 0.0505},
                {196, 0.0250},   {200, 0.0228},   {219, 0.0143},   {220, 0.013903}, {233, 0.009903},
                {300, 0.001350}, {400, 0.000032}, {489, 0.000001}, {490, 0},        {500, 0}};
    for (auto& r : rows) EXPECT_DOUBLE_EQ(NormalTailAt(r.i / 100.0), r.p) << r.i;
    // No interpolation between rows, and the sign is dropped: -1 reads the row for 1.00.
    EXPECT_DOUBLE_EQ(NormalTailAt(0.125), NormalTailAt(0.12));
    EXPECT_DOUBLE_EQ(NormalTailAt(-1), 0.1587);
}

TEST(CapabilityTest, MovingRoutinesOnHandComputedFigures) {
    VariableFacts v = testing::Numeric();
    v.USL = Fixed(10);
    v.LSL = Fixed(0);
    // 6 * 1 / 10 = 0.6; the next call has limits of zero width and gives 0 instead of dividing.
    EXPECT_FLOAT_EQ(MovingCR(v, 1, 5, 0, 10), 0.6f);
    EXPECT_FLOAT_EQ(MovingCR(v, 1, 5, 10, 10), 0);
    // The nearer limit decides, rounded to two decimals: 5 / 3 = 1.67, and a mean of 11 gives (10
    // - 11) / 3 = -0.33.
    EXPECT_FLOAT_EQ(MovingCPK(v, 1, 5, 0, 10), 1.67f);
    EXPECT_FLOAT_EQ(MovingCPK(v, 1, 11, 0, 10), -0.33f);
    // Percentage outside the limits, from the tail table: mean 8 is 2 spreads below 10, so 2.28;
    // mean 11 is 1 beyond it, so 100 - 15.87 = 84.13.
    EXPECT_FLOAT_EQ(MovingCOOL(v, 1, 5, 0, 10), 0);
    EXPECT_FLOAT_EQ(MovingCOOL(v, 1, 8, 0, 10), 2.28f);
    EXPECT_FLOAT_EQ(MovingCOOL(v, 1, 11, 0, 10), 84.13f);

    VariableFacts upperOnly = testing::Numeric();
    upperOnly.USL = Fixed(10);
    upperOnly.TGT = Fixed(10);
    // With no lower limit set the result is 0, although 6 * 3 / 10 would be 1.8.
    EXPECT_FLOAT_EQ(MovingCR(upperOnly, 3, 5, 0, 10), 0);

    VariableFacts target = testing::Numeric();
    target.TGT = Fixed(5);
    // Without limits this is the plain distance from target: (6 - 5) / 2 = 0.5.
    EXPECT_FLOAT_EQ(MovingTZ(target, 2, 6, 0, 0, 0, 0), 0.5f);
    VariableFacts banded = target;
    banded.USL = Fixed(10);
    banded.LSL = Fixed(0);
    // Mean 6 lies above the band's upper edge of 5.42 and gives 1, where the plain distance would
    // be 2.
    EXPECT_FLOAT_EQ(MovingTZ(banded, 0.5f, 6, 0, 10, 0, 0), 1);  // ratio .3: band 5 +- .42

    VariableFacts vt = testing::Numeric();
    vt.ReportType = "VT";
    // Here the last two arguments bound the mean: 3 is below 4, 5 lies between, 7 is above 6.
    for (auto [mean, z] : {std::pair{3.f, -1.f}, {5.f, 0.f}, {7.f, 1.f}}) {
        EXPECT_FLOAT_EQ(MovingTZ(vt, 1, mean, 0, 0, 4, 6), z);
    }

    // Both limits are present, so the report type alone makes all four return kMissing, which
    // stays distinct from a computed 0.
    VariableFacts attribute = v;
    attribute.ReportType = "A5";
    EXPECT_FLOAT_EQ(MovingCR(attribute, 1, 5, 0, 10), kMissing);
    EXPECT_FLOAT_EQ(MovingCPK(attribute, 1, 5, 0, 10), kMissing);
    EXPECT_FLOAT_EQ(MovingCOOL(attribute, 1, 5, 0, 10), kMissing);
    EXPECT_FLOAT_EQ(MovingTZ(attribute, 1, 5, 0, 10, 0, 0), kMissing);
}

}  // namespace
}  // namespace formula
