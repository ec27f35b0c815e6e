// The rule test, the dispersion and data-series members, correlation and the F and t tests.
#include <gtest/gtest.h>

#include <cmath>

#include "repository/tests/CalcTestSupport.h"

namespace jxrep::testing {
namespace {

using CalcRulesTest = CalcTest;
using CalcSeriesTest = CalcTest;

// Appends a rule that needs min breaking points among the last max points. Rules are tried in the
// order they were added, so the order of calls matters in tests with several. The name joins zone
// and condition, as in "ucl>", and the three descriptions come back as one reason separated by
// spaces, as in "Run beyond ucl".
jxRulePtr AddRule(const jxDataFieldPtr& field, const char* zone, const char* condition, double min,
                  double max) {
    jxRulePtr rule = field->ActiveRules()->Add();
    rule->setName(std::string(zone) + condition);
    rule->setZone(zone);
    rule->setCondition(condition);
    rule->setMin(min);
    rule->setMax(max);
    rule->setDesc1("Run");
    rule->setDesc2("beyond");
    rule->setDesc3(zone);
    return rule;
}

// Looks at field 1 only, so the field under test has to be the first one added.
bool IsHighlighted(JxRepository& repository, int32_t row) {
    DataValueType cell;
    repository.GetValue(row, 1, cell);
    return cell.Attribute == jxAttribute_Highlight;
}

TEST_F(CalcRulesTest, TheNewestPointMustBreakTheRule) {
    struct Case {
        std::vector<double> values;
        bool fires;
    };
    // UCL 10; two of the last three above it, the newest among them.
    const Case cases[] = {
        {{1, 11, 11, 1}, false},
        {{1, 11, 1, 11}, true},
        {{11, 1, 1, 11}, false},
    };
    // The first series has two high points among its last three but ends low. The second ends high
    // with two of three. In the third, the high value of row 1 lies outside the last three, which
    // leaves only one.
    for (const Case& c : cases) {
        Rep().Clear();
        auto field = AddField("X");
        Fix(field, &jxChartLimits::setUCL, &jxChartLimits::setUCLType, 10);
        jxRulePtr rule = AddRule(field, "ucl", ">", 2, 3);
        Numbers(1, c.values);
        Calc();
        EXPECT_EQ(Selection()->RuleViolation() == rule, c.fires);
        EXPECT_EQ(Highlighted(DST_RULE), c.fires);
        EXPECT_EQ(Text(DST_RULE), c.fires ? "ucl>" : "");
        EXPECT_EQ(Reason(DST_RULE), c.fires ? "Run beyond ucl" : "");
        // The whole window of three is marked when the rule fires, including row 3, whose value of
        // 1 does not break it.
        for (int32_t row = 2; row <= 4; ++row) EXPECT_EQ(IsHighlighted(Rep(), row), c.fires);
        EXPECT_FALSE(IsHighlighted(Rep(), 1));
    }
}

TEST_F(CalcRulesTest, PreviousPointChainSkipsGapsAndMarksItsReference) {
    auto field = AddField("X");
    AddRule(field, "PREV", ">", 6, 6);
    Column(1, {vb::Variant(9.0), vb::Variant(1.0), Blank, vb::Variant(2.0), vb::Variant(3.0),
               vb::Variant(4.0), vb::Variant(5.0), vb::Variant(6.0), vb::Variant(7.0)});
    jxRulePtr fired = Rep().CalculateRule(1, 1, true);
    ASSERT_TRUE(fired);
    EXPECT_FALSE(IsHighlighted(Rep(), 1));
    // Six comparisons take seven values: 7 over 6 in row 9, down to 2 over 1, where row 4 is
    // compared with row 2 across the blank row 3. Row 2 is marked as the last reference, and row 1
    // is not needed.
    for (int32_t row : {2, 4, 5, 6, 7, 8, 9}) EXPECT_TRUE(IsHighlighted(Rep(), row)) << row;
    // Six values are one too few for six comparisons.
    SetRange(1, 4, 9);
    EXPECT_FALSE(Rep().CalculateRule(1, 1, true));
    // The second call clears the marks of the first one within its range, even though no rule
    // fires.
    EXPECT_FALSE(IsHighlighted(Rep(), 9));
}

TEST_F(CalcRulesTest, ZonesAndTheFirstRuleThatFires) {
    auto field = AddField("X");
    AddRule(field, "UCL", ">", 1, 1);  // UCL blank: skipped
    field->Limits()->setUCLType(JXLT_BLANK);
    jxRulePtr sigma = AddRule(field, "+3S", ">", 1, 1);
    AddRule(field, "AVG", ">", 1, 1);
    // Twenty tens and one 100 average 14.29 with a deviation of about 19.64, so the upper limit is
    // about 73.2 and the last point is beyond it. A short series would not do: with ten values or
    // fewer a single outlier cannot lie more than three deviations from an average that includes
    // it.
    std::vector<double> values(20, 10.0);
    values.push_back(100);
    Numbers(1, values);
    Calc();
    // The AVG rule would fire on the same point, but the +3S rule was added earlier and ends the
    // search.
    EXPECT_EQ(Selection()->RuleViolation(), sigma);
    EXPECT_EQ(sigma->Color(), Rep().GetValueColor(21, 1, 1));
}

// A Max beyond what the window and its 16-bit counters hold ends the whole test, even though
// another rule would fire; one of 0 or less only keeps its own rule from firing.
TEST_F(CalcRulesTest, AMaxTooLargeForTheWindowAnswersNothing) {
    struct Case {
        double max;
        bool answers;
    };
    // 4294967297 is 2^32 + 1 and would turn into a harmless looking 1 if it were cut to 32 bits.
    // 32766 is still accepted, but its own rule finds too few points and the UCL rule answers.
    const Case cases[] = {
        {1e10, false}, {2147483648.5, false}, {4294967297, false},   {HUGE_VAL, false},
        {32766, true}, {-1e10, true},         {-2147483649.0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.max);
        Rep().Clear();
        auto field = AddField("X");
        Fix(field, &jxChartLimits::setUCL, &jxChartLimits::setUCLType, 10);
        AddRule(field, "PREV", ">", 1, c.max);
        jxRulePtr beyond = AddRule(field, "UCL", ">", 1, 1);
        // The marker colour shows whether the test reached this rule, since a rule that fires has
        // its colour replaced.
        beyond->setColor(0x123456);
        Numbers(1, {1, 2, 11});
        Rep().SetValue(1, 1, Cell(vb::Variant(1.0), jxAttribute_Highlight));
        jxRulePtr fired = Rep().CalculateRule(1, 1, true);
        EXPECT_EQ(fired == beyond, c.answers);
        EXPECT_EQ(fired != nullptr, c.answers);
        EXPECT_EQ(beyond->Color() != 0x123456, c.answers);
        EXPECT_FALSE(IsHighlighted(Rep(), 1));  // cleared before the window is sized
        EXPECT_EQ(IsHighlighted(Rep(), 3), c.answers);
    }
}

TEST_F(CalcRulesTest, NothingForBadArgumentsOrTextFields) {
    auto field = AddField("T", jxText, 5, 0);
    AddRule(field, "AVG", "<", 1, 1);
    Column(1, {vb::Variant("a")});
    Rep().SetValue(1, 1, Cell(vb::Variant("a"), jxAttribute_Highlight));
    EXPECT_FALSE(Rep().CalculateRule(1, 1, true));
    EXPECT_TRUE(IsHighlighted(Rep(), 1));  // a text field's highlights stay
    // An argument of 0, or 5 in second place, gives no rule and raises no error.
    EXPECT_FALSE(Rep().CalculateRule(0, 1, true));
    EXPECT_FALSE(Rep().CalculateRule(1, 5, true));
}

TEST_F(CalcSeriesTest, PopulationDeviation) {
    AddField("X");
    auto averages = AddField("A", jxAverage);
    averages->setAvgCount(4);
    const std::vector<double> values{2, 4, 4, 4, 5, 5, 7, 9};
    Numbers(1, values);
    Numbers(2, values);
    // A new field counts as pooled until its first calculation sets its type.
    Calc(1);
    Calc(2);
    // Empties the message log, so that the checks below count only the messages of the deviation
    // calls.
    ui::headless::Clear();
    // The squared distances from 5 add up to 32, and eight values leave seven degrees of freedom.
    EXPECT_DOUBLE_EQ(Rep().GetPopulationSD(1, 1, 8, 5), std::sqrt(32.0 / 7));
    // For a field of averages of four, the deviation is scaled up by the square root of 4.
    EXPECT_DOUBLE_EQ(Rep().GetPopulationSD(2, 1, 8, 5), 2 * std::sqrt(32.0 / 7));
    // A single row, an empty range and a missing average give the no-value mark without a message.
    // The invalid column further down gives the same mark but also reports an error, so the result
    // alone does not tell these cases apart.
    EXPECT_EQ(Rep().GetPopulationSD(1, 1, 1, 5), NullValue);
    EXPECT_EQ(Rep().GetPopulationSD(1, 0, 0, 5), NullValue);
    EXPECT_EQ(Rep().GetPopulationSD(1, 1, 8, NullValue), NullValue);
    EXPECT_TRUE(ui::headless::Log().empty());
    EXPECT_EQ(Rep().GetPopulationSD(0, 1, 8, 5), NullValue);
    ASSERT_EQ(ui::headless::Log().size(), 1u);
    EXPECT_EQ(ui::headless::Log()[0].prompt,
              "An error occurred while calculated Population Standard Deviation.\r\n-2147221502: Invalid "
              "column index.");
    EXPECT_EQ(ui::headless::Log()[0].title, "JxRep");
}

TEST_F(CalcSeriesTest, AverageRanges) {
    AddField("X");
    for (int i = 2; i <= 3; ++i) AddField("V" + std::to_string(i));
    auto xbar = AddField("XB", jxCalculated);
    xbar->setCalculation("@XBAR[V2,V3]");
    Column(1, {vb::Variant(5.0), Blank, vb::Variant(8.0), vb::Variant(6.0)});
    Column(2, {vb::Variant(1.0), vb::Variant(7.0), Blank});
    Column(3, {vb::Variant(4.0), Blank, Blank});
    // The calculation sets the calculation types the ranges depend on.
    Calc(1);
    Calc(4);
    double range = -1;
    Rep().AvgRange(1, 1, 4, range);
    // The blank row is stepped over: 5 to 8 gives 3 and 8 to 6 gives 2.
    EXPECT_EQ(range, 2.5);
    Rep().AvgRange(4, 1, 3, range);
    // Row 1 has a range of 3, row 2 has one member and counts as 0, and row 3 has none and is left
    // out, so the average is 3 / 2.
    EXPECT_EQ(range, 1.5);
    range = -1;
    Rep().AvgRange(1, 2, 2, range);
    // Without a value in the range the output argument is left untouched, so a caller has to
    // initialise it.
    EXPECT_EQ(range, -1);
    vb::Error error = RaisedBy([&] { Rep().AvgRange(1, 0, 2, range); });
    EXPECT_EQ(static_cast<uint32_t>(error.Number()), 0x80040001u);
}

TEST_F(CalcSeriesTest, HighLowAverageAndInterpolation) {
    AddField("X");
    Column(1, {vb::Variant(1.0), Blank, Blank, vb::Variant(4.0), vb::Variant(5.0), vb::Variant(9.0)});
    double high = 0, low = 0;
    Rep().GetHighLowAvg(1, 1, high, low);
    EXPECT_DOUBLE_EQ(high, 19.0 / 4);  // one window over rows 1 to 6
    EXPECT_DOUBLE_EQ(low, 19.0 / 4);
    vb::Variant data;
    Rep().InterpolateData(1, data);
    const auto& elements = data.AsArray()->data;
    // Element 0 is unused, which lets the index equal the row number. The gap between 1 in row 1
    // and 4 in row 4 is filled evenly with 2 and 3.
    ASSERT_EQ(elements.size(), 7u);
    EXPECT_TRUE(elements[0].IsEmpty());
    for (size_t i = 1; i <= 4; ++i) EXPECT_DOUBLE_EQ(vb::CDbl(elements[i]), static_cast<double>(i));
}

TEST_F(CalcSeriesTest, CorrelationAndRegression) {
    AddField("X");
    AddField("Y");
    Numbers(1, {1, 2, 3, 4});
    Numbers(2, {1, 3, 2, 4});
    double r = 0, t = 0, m = 0, b = 0, se = 0;
    bool highlight = false;
    Rep().CalcCC(1, 2, 1, r, t, highlight, m, b, se);
    // The sums of squares are both 5 and the cross products add up to 4, so r and the slope are 4
    // / 5, and the intercept is 2.5 - 0.8 * 2.5 = 0.5.
    EXPECT_DOUBLE_EQ(r, 0.8);
    EXPECT_NEAR(t, 0.8 / std::sqrt(0.18), 1e-12);
    EXPECT_FALSE(highlight);
    EXPECT_DOUBLE_EQ(m, 0.8);
    EXPECT_DOUBLE_EQ(b, 0.5);
    // The squared residuals add up to 1.8, spread over 4 - 2 degrees of freedom.
    EXPECT_NEAR(se, std::sqrt(0.9), 1e-12);
    // The range now ends at row 9 while the data ends at row 4, which makes the call raise an
    // error.
    SetRange(1, 1, 9);
    vb::Error error = RaisedBy([&] { Rep().CalcCC(1, 2, 1, r, t, highlight, m, b, se); });
    EXPECT_EQ(error.Source(), "JxRep.CalCC");
}

TEST_F(CalcSeriesTest, FAndTOfOneSelectionWithItself) {
    AddField("X");
    Numbers(1, {1, 2, 4});
    Calc();
    double fDiff, fCalc, fTable, tDiff, tCalc, tTable;
    // Comparing a selection with itself gives equal variances and equal averages, hence a ratio of
    // 1 and a t of 0.
    Rep().GetFandT2(1, 1, 1, 1, fDiff, fCalc, fTable, tDiff, tCalc, tTable);
    EXPECT_EQ(fCalc, 1);
    EXPECT_EQ(tCalc, 0);
    EXPECT_EQ(fDiff, -1);
    EXPECT_EQ(tDiff, -1);
    EXPECT_DOUBLE_EQ(fTable, 19.0000264);
    // Selections 3 and 4 were never calculated: their counts do not convert.
    EXPECT_EQ(RaisedBy([&] { Rep().GetFandT(1, fDiff, fCalc, fTable, tDiff, tCalc, tTable); }).Number(),
              vb::err::Overflow);
    // The value was 1 before the failed call, so the outputs are reset before the error is raised.
    EXPECT_EQ(fCalc, 0);
    // The argument counts hundredths: 300 means z = 3.00, beyond which the upper tail of the
    // normal distribution holds 0.00135.
    EXPECT_DOUBLE_EQ(Rep().GetTableZ(300), 0.00135);
}

}  // namespace
}  // namespace jxrep::testing
