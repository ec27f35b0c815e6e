// Calculated limits, limit methods with their record windows, X-bar control-chart limits and the
// range chart.
#include <gtest/gtest.h>

#include <random>

#include "repository/tests/CalcTestSupport.h"

namespace jxrep::testing {
namespace {

using CalcLimitsTest = CalcTest;

TEST_F(CalcLimitsTest, DeviationStatisticsAndLimitsOfThePopulation) {
    AddField("X");
    Numbers(1, {8, 10, 12});  // m = 10, s = 2
    Calc();
    const std::pair<jxDataStatTypeConstants, double> expected[] = {
        {DST_CALCUSL, 18}, {DST_CALCUCL, 16}, {DST_CALCUWL, 13}, {DST_CALCLWL, 7},
        {DST_CALCLCL, 4},  {DST_CALCLSL, 2},  {DST_SDMETHOD, 2}, {DST_AVGMETHOD, 10},
    };
    for (const auto& [code, value] : expected) EXPECT_DOUBLE_EQ(Value(code), value) << code;
    EXPECT_EQ(Text(DST_CALCUCL), "16.000");
    const jxChartLimits& limits = *Selection()->CalculatedLimits();
    EXPECT_DOUBLE_EQ(limits.USL(), 18);
    EXPECT_DOUBLE_EQ(limits.UWL(), 13);
    EXPECT_DOUBLE_EQ(limits.TGT(), 10);
    EXPECT_DOUBLE_EQ(limits.LSL(), 2);
    EXPECT_EQ(limits.LCLType(), JXLT_CALCULATED);
    EXPECT_EQ(limits.USLType(), JXLT_CALCULATED);
    EXPECT_EQ(Selection()->MethodStart(), 1);
    EXPECT_EQ(Selection()->MethodEnd(), 3);
}

TEST_F(CalcLimitsTest, MultipliersMoveTheLimits) {
    AddField("X");
    Numbers(1, {8, 10, 12});
    Rep().setControlLimitMultiplier(2);
    Calc();
    EXPECT_DOUBLE_EQ(Value(DST_CALCUCL), 14);
    EXPECT_DOUBLE_EQ(Selection()->CalculatedLimits()->LCL(), 6);
}

TEST_F(CalcLimitsTest, LimitMethodAndTarget) {
    struct Case {
        const char* name;
        jxLimitMethodConstants method;
        JxLimitType targetType;
        jxTargetMethodConstants targetMethod;
        double sd, ucl, tgt, lcl;
    };
    // Values 8, 10, 12: m = 10, s = 2, moving ranges 2 and 2.
    const double mr = 2 / 1.128;
    const Case cases[] = {
        {"population", jxLimitsBasedOnPopulation, JXLT_CALCULATED, jxTargetBasedOnFixed, 2, 16, 10, 4},
        {"fixed target", jxLimitsBasedOnPopulation, JXLT_FIXED, jxTargetBasedOnFixed, 2, 18, 12, 6},
        {"calculated target method", jxLimitsBasedOnPopulation, JXLT_FIXED, jxTargetBasedOnCalc, 2, 16, 10,
         4},
        {"moving range", jxLimitsBasedOnMrEstimate, JXLT_CALCULATED, jxTargetBasedOnFixed, mr, 10 + 3 * mr,
         10, 10 - 3 * mr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rep().Clear();
        auto field = AddField("X");
        field->setLimitMethod(c.method);
        field->setTargetMethod(c.targetMethod);
        field->Limits()->setTGT(12);
        field->Limits()->setTGTType(c.targetType);
        Numbers(1, {8, 10, 12});
        Calc();
        EXPECT_DOUBLE_EQ(Value(DST_SDMETHOD), c.sd);
        const jxChartLimits& limits = *Selection()->CalculatedLimits();
        EXPECT_DOUBLE_EQ(limits.UCL(), c.ucl);
        EXPECT_DOUBLE_EQ(limits.TGT(), c.tgt);
        EXPECT_DOUBLE_EQ(limits.LCL(), c.lcl);
    }
}

TEST_F(CalcLimitsTest, WithoutADeviationTheLimitsHugTheTarget) {
    auto field = AddField("X");
    field->setLimitMethod(jxLimitsBasedOnMrEstimate);
    Numbers(1, {5});
    Calc();
    EXPECT_EQ(Text(DST_SDMETHOD), "0.000");  // R-bar stays 0 with one value
    const jxChartLimits& limits = *Selection()->CalculatedLimits();
    EXPECT_DOUBLE_EQ(limits.USL(), 5.0004);
    EXPECT_DOUBLE_EQ(limits.UCL(), 5.0003);
    EXPECT_DOUBLE_EQ(limits.LWL(), 5 - 0.00015);
}

TEST_F(CalcLimitsTest, WindowSizes) {
    struct Case {
        int32_t count;
        double percent;
        int32_t minimum;
        int32_t first, last;  // the window of the highest average of rising values
    };
    const Case cases[] = {
        {50, 20, 20, 31, 50},       // 10 raised to LimitMin
        {12, 20, 20, 1, 12},        // no more than the values
        {1000, 20, 20, 901, 1000},  // 200 cut to LimitMax
        {10, 25, 1, 9, 10},         // 2.5 goes to 2
        {14, 25, 1, 11, 14},        // 3.5 goes to 4
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        Rep().Clear();
        AddField("X")->setLimitMethod(jxLimitsBasedOnHighAverage);
        Rep().setLimitPercent(c.percent);
        Rep().setLimitMin(c.minimum);
        std::vector<double> rising;
        for (int i = 1; i <= c.count; ++i) rising.push_back(i);
        Numbers(1, rising);
        Calc();
        EXPECT_EQ(Selection()->MethodStart(), c.first);
        EXPECT_EQ(Selection()->MethodEnd(), c.last);
    }
}

TEST_F(CalcLimitsTest, AverageMethodsKeepTheFirstOfEqualWindows) {
    auto field = AddField("X");
    Rep().setLimitMin(1);
    Rep().setLimitPercent(100.0 / 3);  // w = 2 of 6
    Column(1, {vb::Variant(1.0), vb::Variant(5.0), Blank, vb::Variant(5.0), vb::Variant(1.0),
               vb::Variant(5.0), vb::Variant(5.0)});
    struct Case {
        jxLimitMethodConstants method;
        int32_t first, last;
        double average;
    };
    for (const Case& c :
         {Case{jxLimitsBasedOnHighAverage, 2, 4, 5}, Case{jxLimitsBasedOnLowAverage, 1, 2, 3}}) {
        field->setLimitMethod(c.method);
        Calc();
        EXPECT_EQ(Selection()->MethodStart(), c.first);
        EXPECT_EQ(Selection()->MethodEnd(), c.last);
        EXPECT_DOUBLE_EQ(Value(DST_AVGMETHOD), c.average);
    }
    EXPECT_NEAR(Value(DST_SDMETHOD), std::sqrt(8.0), 1e-12);  // 1 and 5 about 3
}

// The window search against a direct evaluation of every window.
TEST_F(CalcLimitsTest, VariationMethodsFindTheWindowADirectSearchFinds) {
    auto field = AddField("X");
    std::mt19937 random(7);
    std::normal_distribution<double> normal(250.0, 0.3);
    std::vector<vb::Variant> cells;
    for (int i = 0; i < 400; ++i) cells.push_back(i % 17 == 5 ? Blank : vb::Variant(normal(random)));
    Column(1, cells);
    Rep().setLimitMin(1);
    Rep().setLimitPercent(8);
    for (auto method : {jxLimitsBasedOnLowVariation, jxLimitsBasedOnHighVariation}) {
        field->setLimitMethod(method);
        Calc();
        std::vector<int32_t> rows;
        for (int32_t r = 1; r <= 400; ++r)
            if (!cells[static_cast<size_t>(r - 1)].IsEmpty()) rows.push_back(r);
        const size_t w = static_cast<size_t>(std::lround(0.08 * static_cast<double>(rows.size())));
        double best = method == jxLimitsBasedOnLowVariation ? 9e99 : -9e99;
        int32_t first = 0, last = 0;
        for (size_t s = 0; s + w <= rows.size(); ++s) {
            double sum = 0;
            for (size_t i = s; i < s + w; ++i) sum += cells[static_cast<size_t>(rows[i] - 1)].get<double>();
            double d = Rep().GetPopulationSD(1, rows[s], rows[s + w - 1], sum / static_cast<double>(w));
            if (method == jxLimitsBasedOnLowVariation ? d < best : d > best) {
                best = d;
                first = rows[s];
                last = rows[s + w - 1];
            }
        }
        EXPECT_EQ(Selection()->MethodStart(), first) << method;
        EXPECT_EQ(Selection()->MethodEnd(), last) << method;
        EXPECT_NEAR(Value(DST_SDMETHOD), best, 1e-9 * best) << method;
    }
}

TEST_F(CalcLimitsTest, VariationMethodsWithOneValue) {
    auto field = AddField("X");
    Column(1, {Blank, vb::Variant(4.0)});
    field->setLimitMethod(jxLimitsBasedOnLowVariation);
    Calc();
    EXPECT_EQ(Text(DST_SDMETHOD), "n/a");
    EXPECT_EQ(Value(DST_AVGMETHOD), 4);
    EXPECT_EQ(Selection()->MethodStart(), 2);
    EXPECT_EQ(Selection()->MethodEnd(), 2);
    field->setLimitMethod(jxLimitsBasedOnHighVariation);
    Calc();
    EXPECT_EQ(Text(DST_SDMETHOD), "n/a");
    EXPECT_EQ(Text(DST_AVGMETHOD), "n/a");
    EXPECT_EQ(Selection()->MethodStart(), 0);
    EXPECT_EQ(Selection()->MethodEnd(), 0);
}

TEST_F(CalcLimitsTest, XBarControlChartLimitsUseTheSinglePrecisionFactor) {
    for (int i = 1; i <= 5; ++i) AddField("V" + std::to_string(i));
    auto xbar = AddField("XB", jxCalculated);
    xbar->setCalculation("@XBAR[V1..V5]");
    for (int32_t col = 1; col <= 5; ++col) Numbers(col, {col == 1 ? 9.5 : col == 5 ? 10.5 : 10.0, 10});
    Rep().SetValue(2, 1, Cell(vb::Variant(9.5)));
    Rep().SetValue(2, 5, Cell(vb::Variant(10.5)));
    Calc(6);
    EXPECT_DOUBLE_EQ(Value(DST_RANGEAVG, 6), 1);
    const jxChartLimits& control = *Selection(6)->ControlChartLimits();
    EXPECT_DOUBLE_EQ(control.UCL(), 10.57700002193451);
    EXPECT_DOUBLE_EQ(control.LCL(), 9.42299997806549);
    EXPECT_DOUBLE_EQ(control.UWL(), (10 + control.UCL()) / 2);
    EXPECT_DOUBLE_EQ(control.TGT(), 10);
    EXPECT_EQ(control.USLType(), JXLT_BLANK);
    EXPECT_EQ(control.USL(), NullValue);
    EXPECT_EQ(control.LSL(), NullValue);
    EXPECT_EQ(control.UCLType(), JXLT_CALCULATED);
}

TEST_F(CalcLimitsTest, RangeChartOfMovingRanges) {
    AddField("X");
    Numbers(1, {10, 12, 11, 15});
    Calc();
    const double rBar = 7.0 / 3;
    const double d4 = static_cast<double>(3.267f);
    const double sigmaR = (d4 * rBar - rBar) / 3;
    EXPECT_DOUBLE_EQ(Value(DST_RANGEAVG), rBar);
    EXPECT_DOUBLE_EQ(Value(DST_RANGESD), sigmaR);
    EXPECT_DOUBLE_EQ(Value(DST_RANGEUCL), rBar + 3 * sigmaR);
    EXPECT_DOUBLE_EQ(Value(DST_RANGELWL), rBar - 1.5 * sigmaR);
    EXPECT_EQ(Text(DST_RANGEAVG), "2.333");
    const jxChartLimits& range = *Selection()->RangeLimits();
    EXPECT_EQ(range.LCL(), 0);
    EXPECT_EQ(range.USLType(), JXLT_BLANK);
    EXPECT_EQ(range.TGTType(), JXLT_CALCULATED);
}

TEST_F(CalcLimitsTest, RangeStatisticsStopEarlyWithoutPointsOrLimits) {
    auto field = AddField("X");
    Numbers(1, {1, 3});
    SetRange(1, 0, 0);
    Calc();  // no points: no range check, no error
    EXPECT_EQ(Text(DST_RANGEAVG), "");
    EXPECT_EQ(Selection()->RangeLimits()->UCLType(), JXLT_BLANK);
    // Never calculated: the count is the no-value mark, so the range bounds are checked.
    vb::Error error = RaisedBy([&] { Rep().CalcRangeStats(1, 3); });
    EXPECT_EQ(static_cast<uint32_t>(error.Number()), 0x80040004u);
    EXPECT_EQ(error.Description(), "Invalid selection start index.");
}

TEST_F(CalcLimitsTest, RangeFactorsFollowTheNumberOfMembers) {
    for (int i = 1; i <= 4; ++i) AddField("V" + std::to_string(i));
    auto pop = AddField("P", jxCalculated);
    pop->setCalculation("@POP[V1..V4]");
    for (int32_t col = 1; col <= 5; ++col) Numbers(col, {1, 3});
    Calc(5);
    // Moving ranges of the own column, factors of subgroups of four.
    EXPECT_DOUBLE_EQ(Value(DST_RANGEAVG, 5), 2);
    EXPECT_DOUBLE_EQ(Value(DST_RANGEUCL, 5), 2 * static_cast<double>(2.282f));
}

}  // namespace
}  // namespace jxrep::testing
