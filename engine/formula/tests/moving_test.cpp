/*
 * Runs formulas through a Recalculator on a fake application and compares the text stored at the
 * last record, then checks source lists, fractions and result texts directly against tables. In
 * the recalculating tests the order of adding variables gives them their V numbers, and the
 * records follow. GetRecord and SetupReCalc run once, then ReCalcRecord and Store alternate in
 * record order, so that a result is in its record before StoredText reads it.
 */
#include <gtest/gtest.h>

#include "engine/formula/FixedNumber.h"
#include "engine/formula/Fraction.h"
#include "engine/formula/Recalculator.h"
#include "engine/formula/SourceList.h"
#include "engine/formula/tests/FakeApplication.h"
#include "platform/vb/Strings.h"

namespace formula {
namespace {

using testing::Fixed;

// V3 takes 2, 4, 6, 8 over four records, with USL 7, LSL 0 and TGT 5 fixed and rule A switched on;
// every further variable is one formula over it, worked out at the fourth record.
class MovingTest : public ::testing::TestWithParam<std::pair<const char*, std::string>> {};

TEST_P(MovingTest, GivesItsValueAtTheLastRecord) {
    testing::FakeApplication app;
    VariableFacts measured = testing::Numeric();
    measured.USL = Fixed(7);
    measured.LSL = Fixed(0);
    measured.TGT = Fixed(5);
    measured.Rules = "A";
    app.AddVariable(measured);
    app.AddVariable(testing::Numeric());  // V4: no rules, no values
    // Of 2, 4, 6 and 8 only 8 is above the USL of 7, which is why @RULE[V3] is expected to be 1.
    app.rules.push_back({1, 1, ">", "USL"});
    const int calculated = app.AddVariable(testing::Numeric(GetParam().first, "ZZZZZZZZ.ZZZZZZZZZZ"));
    for (const char* v : {"2", "4", "6", "8"}) app.AddRecord({v});
    Recalculator r(app);
    app.GetRecord(1);
    r.SetupReCalc(1);
    for (int n = 1; n <= 4; ++n) {
        r.ReCalcRecord(n);
        app.Store(n);
    }
    std::string expected = GetParam().second;
    EXPECT_EQ(vb::Trim(app.StoredText(4, calculated)), expected) << GetParam().first;
}

std::string Widened(float value) {
    // As a double 1.71f is about 1.71000003815, so the expected text is "1.7100000381", not
    // "1.7100000000". The padding to the mask's width is cut off because the stored text is
    // compared trimmed.
    return FormatFixed("ZZZZZZZZ.ZZZZZZZZZZ", static_cast<double>(value))
        .substr(FormatFixed("ZZZZZZZZ.ZZZZZZZZZZ", static_cast<double>(value)).find_first_not_of(' '));
}

// The window of 3 holds 4, 6 and 8: sum 18, mean 6, range 4 and deviation sqrt((4 + 0 + 4) / 2) =
// 2. One of the three is above 7, hence 33.33 percent. @MPREV gives the value one record back, 6,
// and is blank for a window of 1. V4 has no values and so adds nothing to a pooled mean. In the
// last case the inner count is 2, so the mean is (6 + 8) / 2 = 7.
INSTANTIATE_TEST_SUITE_P(
    Windows, MovingTest,
    ::testing::Values(
        std::pair{"@MAVG[V3,3]", std::string("6.0000000000")},
        std::pair{"@MAVG[V3,V4,3]", std::string("6.0000000000")},
        std::pair{"@MSUM[V3,3]", std::string("18.0000000000")},
        std::pair{"@MCOUNT[V3,3]", std::string("3.0000000000")}, std::pair{"@MCOUNT[V4,3]", std::string("")},
        std::pair{"@MCOUNT[V3,0]", std::string("")}, std::pair{"@MMIN[V3,3]", std::string("4.0000000000")},
        std::pair{"@MMAX[V3,3]", std::string("8.0000000000")},
        std::pair{"@MRANGE[V3,3]", std::string("4.0000000000")},
        std::pair{"@MSD[V3,3]", std::string("2.0000000000")},
        std::pair{"@MPREV[V3,3]", std::string("6.0000000000")}, std::pair{"@MPREV[V3,1]", std::string("")},
        std::pair{"@MPREV[V4,3]", std::string("")}, std::pair{"@MO%OOL[V3,3]", std::string("33.3333333333")},
        std::pair{"@MCR[V3,3]", Widened(1.71f)}, std::pair{"@MCPK[V3,3]", Widened(0.17f)},
        std::pair{"@MTZ[V3,3]", std::string(".5000000000")}, std::pair{"@MC%OOL[V3,3]", Widened(30.985f)},
        std::pair{"@MCR[V4,3]", std::string("")}, std::pair{"@MCR[5,3]", std::string("")},
        std::pair{"@RULE[V3]", std::string("1.0000000000")},
        std::pair{"@RULE%[V3,V4]", std::string("100.0000000000")},
        std::pair{"@RULE[V4]", std::string("0.0000000000")},
        std::pair{"@MAVG[V3,@MCOUNT[V3,2]]", std::string("7.0000000000")}));

TEST(ObservedOutOfLimitsTest, AttributeVariablesCountTheirSampleSize) {
    testing::FakeApplication app;
    VariableFacts defects = testing::Numeric();
    defects.ReportType = "A5";
    app.AddVariable(defects);
    VariableFacts trend = testing::Numeric();
    trend.ReportType = "VT";
    app.AddVariable(trend);
    // V4's 50 and 60 must leave no trace in the result, which comes from V3's counts and the 5 in
    // its "A5".
    const int calculated = app.AddVariable(testing::Numeric("@MO%OOL[V3,V4,2]"));
    app.AddRecord({"1", "50"});
    app.AddRecord({"2", "60"});
    Recalculator r(app);
    app.GetRecord(1);
    r.SetupReCalc(1);
    for (int n = 1; n <= 2; ++n) {
        r.ReCalcRecord(n);
        app.Store(n);
    }
    EXPECT_EQ(vb::Trim(app.StoredText(2, calculated)), "30.0000");  // (1 + 2) x 100 / (5 + 5)
}

// The 9 is returned when a formula names nothing to pool, and 10 is the highest number accepted:
// V4..V40 ends at 10 and V12 drops out. V1 and V2 drop out too, so "@POP[V1,V2]" falls back to 9.
TEST(SourceListTest, AveragesAndPopulationsPoolTheirVariables) {
    struct {
        const char* formula;
        std::vector<int> sources;
    } cases[] = {{"@XBAR[V3..V5,V7]", {3, 4, 5, 7}},
                 {"@POP[V1,V3]", {3}},
                 {"@AVG[V3,V4]", {9}},
                 {"@xbar[v3, v4]", {3}},
                 {"@POP[V1,V2]", {9}},
                 {"@POP[V4..V40]", {4, 5, 6, 7, 8, 9, 10}},
                 {"  @POP[V12,5,V6]", {6}},
                 {"", {9}}};
    for (auto& c : cases) EXPECT_EQ(GetSourceList(c.formula, 9, 10), c.sources) << c.formula;
}

// The sign covers the whole mixed number: "-3 1/4" is -(3 + 0.25), not -3 + 0.25. Malformed parts
// and a zero denominator give kMissing rather than 0.
TEST(FractionTest, WholeDecimalFractionAndMixedNumbers) {
    struct {
        const char* text;
        double value;
    } cases[] = {{"3 1/4", 3.25},    {"-3 1/4", -3.25}, {"3/4", 0.75},       {"-3/4", -0.75},
                 {"2.5", 2.5},       {"-2.5", -2.5},    {"  7  ", 7},        {"", kMissing},
                 {"abc", kMissing},  {"1/0", kMissing}, {"3 x/4", kMissing}, {"3 1/", kMissing},
                 {"x 1/2", kMissing}};
    for (auto& c : cases) EXPECT_DOUBLE_EQ(ParseFraction(c.text), c.value) << c.text;
}

// At the tenth decimal 2.00000000005 rounds up, while -2.5e-11 rounds to zero and must lose its
// sign as well.
TEST(ResultTextTest, NumbersAsFormulaStepsWriteThem) {
    struct {
        double value;
        const char* text;
    } cases[] = {{2.5, "2.5"},
                 {5, "5."},
                 {0, "0."},
                 {0.25, ".25"},
                 {kMissing, "-9999."},
                 {-0.5, "-.5"},
                 {1e-11, "0."},
                 {2.00000000005, "2.0000000001"},
                 {-2.5e-11, "0."},
                 {123456.789, "123456.789"}};
    for (auto& c : cases) EXPECT_EQ(ResultText(c.value), c.text) << c.value;
    struct {
        const char* text;
        double value;
    } results[] = {{"12.5", 12.5},       {"V3", kMissing}, {"", kMissing},
                   {"-9999.", kMissing}, {" 7. ", 7},      {"1,2", kMissing}};
    for (auto& r : results) EXPECT_DOUBLE_EQ(GetResultValue(r.text), r.value) << r.text;
}

}  // namespace
}  // namespace formula
