// Calculated limits, limit methods with their record windows, X-bar control-chart limits and the
// range chart.
#include <gtest/gtest.h>

#include <random>

#include "platform/vb/Rounding.h"
#include "repository/tests/CalcTestSupport.h"

namespace jxrep::testing {
namespace {

// Every window over the rows whose own cell holds a value, each evaluated on its own: the sum and
// count of its values other than the no-value mark, and the deviation over its rows.
struct DirectSearch {
    // A first of 0 means that no window qualified, and the two no-value marks go with it. The
    // fixture compares all four members, so these defaults are also the expected answer for a
    // search that finds nothing.
    int32_t first = 0, last = 0;
    double sd = NullValue, average = NullValue;
};
// Works out the expected window the slow way, restarting the sum for each start position so that
// no rounding carries over from one window to the next. The deviation comes from the repository's
// own GetPopulationSD, so the comparison checks which window is chosen and not the deviation
// formula. LimitMin and LimitMax are unknown here: a caller must set them so that the percentage
// alone decides the width.
DirectSearch Search(JxRepository& repository, int32_t field, const std::vector<vb::Variant>& own,
                    double percent, jxLimitMethodConstants method) {
    // Holds 1-based row numbers of the filled cells. A window is a run in this list, so it steps
    // over blank cells: with row 3 blank, a window of two can be rows 2 and 4.
    std::vector<int32_t> rows;
    for (int32_t r = 1; r <= static_cast<int32_t>(own.size()); ++r)
        if (!own[static_cast<size_t>(r - 1)].IsEmpty()) rows.push_back(r);
    // Half-even rounding must match the width the calculation uses, for example 8 percent of 376
    // values is 30.08 and gives 30. A width of 0 leaves count at 0 below, so rows[s + w - 1] is
    // not reached.
    const size_t w = static_cast<size_t>(vb::RoundHalfEven(percent / 100 * static_cast<double>(rows.size())));
    const bool variation = method == jxLimitsBasedOnLowVariation || method == jxLimitsBasedOnHighVariation;
    const bool low = method == jxLimitsBasedOnLowVariation || method == jxLimitsBasedOnLowAverage;
    DirectSearch best;
    double bestKey = low ? 9e99 : -9e99;
    for (size_t s = 0; s + w <= rows.size(); ++s) {
        double sum = 0;
        int count = 0;
        for (size_t i = s; i < s + w; ++i) {
            const double x = own[static_cast<size_t>(rows[i] - 1)].get<double>();
            // A cell with the no-value mark takes up a place in the window's width but adds
            // nothing to the average. A window made up only of such cells is skipped.
            if (x == NullValue) continue;
            sum += x;
            ++count;
        }
        if (count == 0) continue;
        const double a = sum / count;
        // The range runs over sheet rows from the first to the last of the window, so it takes in
        // the blank rows between them. That matters for a pooled field, whose members may hold
        // values there.
        const double d = variation ? repository.GetPopulationSD(field, rows[s], rows[s + w - 1], a) : 0;
        const double key = variation ? d : a;
        // The strict comparison lets the earliest of equal windows stay.
        if (low ? key < bestKey : key > bestKey) {
            bestKey = key;
            best = {rows[s], rows[s + w - 1], d, a};
        }
    }
    // The average methods need the deviation of the winning window only. Without a winner first is
    // 0 and both marks stay.
    if (!variation && best.first)
        best.sd = repository.GetPopulationSD(field, best.first, best.last, best.average);
    return best;
}

class CalcLimitsTest : public CalcTest {
protected:
    // Calculates the field with the method and compares its method window with a direct search.
    void ExpectTheDirectSearch(int16_t field, const std::vector<vb::Variant>& own, double percent,
                               jxLimitMethodConstants method) {
        SCOPED_TRACE(method);
        Rep().Fields()->Item(vb::Variant(field))->setLimitMethod(method);
        Calc(field);
        // The direct search has to follow Calc, because the calculation sets the field type that
        // GetPopulationSD depends on.
        const DirectSearch expected = Search(Rep(), field, own, percent, method);
        EXPECT_EQ(Selection(field)->MethodStart(), expected.first);
        EXPECT_EQ(Selection(field)->MethodEnd(), expected.last);
        // The comparison is exact to the last bit, so the calculation must add a window's values
        // in the same order as the direct search.
        EXPECT_EQ(Value(DST_SDMETHOD, field), expected.sd);
        EXPECT_EQ(Value(DST_AVGMETHOD, field), expected.average);
    }
};

TEST_F(CalcLimitsTest, DeviationStatisticsAndLimitsOfThePopulation) {
    AddField("X");
    Numbers(1, {8, 10, 12});  // m = 10, s = 2
    Calc();
    // The distances from the average are 4, 3 and 1.5 deviations: 10 + 4 * 2 = 18, 10 + 3 * 2 = 16
    // and 10 + 1.5 * 2 = 13, mirrored below it.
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
    // With a multiplier of 2 in place of 3 the control limits move to 10 + 2 * 2 = 14 and 10 - 2 *
    // 2 = 6.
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
    // A fixed target shifts the centre of the limits and not their width: 12 + 3 * 2 = 18 and 12 -
    // 3 * 2 = 6. The calculated target method wins over a fixed target type, so the centre returns
    // to 10. The moving range case divides the average range 2 by 1.128, which gives a deviation
    // of about 1.773 and an upper limit of about 15.32.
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
        // The target of 12 is set in every case, also where the average should be used, so a
        // wrongly applied target would show up as limits around 12.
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
    // A deviation of 0 would put all the limits on the target. The expected values spread them by
    // the usual 4, 3 and 1.5 multiples of 0.0001 instead, so they keep their order.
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
    // The width is the rounded percentage, raised to the minimum and then held to the maximum and
    // to the number of values. For 12 values, 20 percent gives 2, the minimum raises it to 20, and
    // the count brings it back to 12.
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
        // With rising values the highest average always belongs to the last window, so its start
        // reveals the width: 1000 - 100 + 1 = 901.
        for (int i = 1; i <= c.count; ++i) rising.push_back(i);
        Numbers(1, rising);
        Calc();
        EXPECT_EQ(Selection()->MethodStart(), c.first);
        EXPECT_EQ(Selection()->MethodEnd(), c.last);
    }
}

TEST_F(CalcLimitsTest, AverageMethodsKeepTheFirstOfEqualWindows) {
    auto field = AddField("X");
    // A minimum of 1 lets the width of 2 stand.
    Rep().setLimitMin(1);
    Rep().setLimitPercent(100.0 / 3);  // w = 2 of 6
    Column(1, {vb::Variant(1.0), vb::Variant(5.0), Blank, vb::Variant(5.0), vb::Variant(1.0),
               vb::Variant(5.0), vb::Variant(5.0)});
    struct Case {
        jxLimitMethodConstants method;
        int32_t first, last;
        double average;
    };
    // Rows 2 and 4 are neighbours because row 3 is blank; they average 5, as do rows 6 and 7, and
    // the earlier pair stays. The low average 3 occurs at rows 1 and 2, 4 and 5, and 5 and 6, and
    // again the first is kept.
    for (const Case& c :
         {Case{jxLimitsBasedOnHighAverage, 2, 4, 5}, Case{jxLimitsBasedOnLowAverage, 1, 2, 3}}) {
        field->setLimitMethod(c.method);
        Calc();
        EXPECT_EQ(Selection()->MethodStart(), c.first);
        EXPECT_EQ(Selection()->MethodEnd(), c.last);
        EXPECT_DOUBLE_EQ(Value(DST_AVGMETHOD), c.average);
    }
    // This reads the result of the last case in the loop, the low average of rows 1 and 2, so it
    // depends on the order of the cases: the squares 4 + 4 over one degree of freedom give 8.
    EXPECT_NEAR(Value(DST_SDMETHOD), std::sqrt(8.0), 1e-12);  // 1 and 5 about 3
}

// The window of the given rows evaluated on its own: its values added from the first on, then the
// deviation about that average.
struct DirectWindow {
    double average, sd;
};
// Takes first as a 1-based row of field 1 and assumes a column without blanks, so that rows and
// list positions differ by exactly one. The caller has to keep first + width - 1 within the
// values.
DirectWindow Evaluate(JxRepository& repository, const std::vector<double>& values, size_t first,
                      size_t width) {
    // The order of addition is part of the expected result, since another order can change the
    // last bit and the callers compare exactly.
    double sum = 0;
    for (size_t i = first; i < first + width; ++i) sum += values[i - 1];
    const double average = sum / static_cast<double>(width);
    const int32_t from = static_cast<int32_t>(first), to = static_cast<int32_t>(first + width - 1);
    return {average, repository.GetPopulationSD(1, from, to, average)};
}

const jxLimitMethodConstants WindowMethods[] = {jxLimitsBasedOnLowVariation, jxLimitsBasedOnHighVariation,
                                                jxLimitsBasedOnLowAverage, jxLimitsBasedOnHighAverage};

// Constant values: a window's sum rounds, so its deviation is a rounding step above zero, just as
// the population's is; both methods must then give the same limits.
TEST_F(CalcLimitsTest, ConstantDataGivesThePopulationLimitsUnderEveryWindowMethod) {
    struct Case {
        double value;
        int count;
        bool roundingDeviation;  // the sum of the values is not exact
    };
    const Case cases[] = {
        {-21.6, 12, true}, {0.1, 7, true}, {5.4, 20, true}, {1234.567, 15, true}, {5, 16, false}};
    using Limit = double (jxChartLimits::*)() const;
    // Pointers to the getters let one loop compare all seven limits, against the baseline taken
    // before the window methods run.
    const Limit limits[] = {&jxChartLimits::USL, &jxChartLimits::UCL, &jxChartLimits::UWL,
                            &jxChartLimits::TGT, &jxChartLimits::LWL, &jxChartLimits::LCL,
                            &jxChartLimits::LSL};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        Rep().Clear();
        auto field = AddField("X");
        Numbers(1, std::vector<double>(static_cast<size_t>(c.count), c.value));
        // This first calculation runs with the new field's own limit method and supplies the
        // baseline for the four window methods.
        Calc();
        const double sd = Value(DST_SDMETHOD), average = Value(DST_AVGMETHOD);
        // Confirms that the case tests what it is meant to: sixteen fives add up to exactly 80 and
        // leave no deviation, while the other sums round and leave a tiny one.
        EXPECT_EQ(sd > 0, c.roundingDeviation);
        std::vector<double> expected;
        for (Limit limit : limits) expected.push_back((Selection()->CalculatedLimits().get()->*limit)());
        for (jxLimitMethodConstants method : WindowMethods) {
            SCOPED_TRACE(method);
            field->setLimitMethod(method);
            Calc();
            EXPECT_EQ(Value(DST_SDMETHOD), sd);
            EXPECT_EQ(Value(DST_AVGMETHOD), average);
            for (size_t i = 0; i < std::size(limits); ++i)
                EXPECT_EQ((Selection()->CalculatedLimits().get()->*limits[i])(), expected[i]) << i;
            // Start 1 and end count mean that the window holds all the values. Its sum is then the
            // same sum as the population's, which is why the comparisons above can be exact.
            EXPECT_EQ(Selection()->MethodStart(), 1);
            EXPECT_EQ(Selection()->MethodEnd(), c.count);
        }
    }
}

// Windows of the same values in the same order tie exactly, however far apart they are.
TEST_F(CalcLimitsTest, RepeatedWindowsKeepTheFirst) {
    // Any three neighbours here are the same three numbers in one of three rotations, so their
    // statistics differ by rounding at most. Starts 1, 4 and 7 share a rotation and tie to the
    // last bit. High variation expects start 2, the first of the rotation that begins with -87.6,
    // and not start 5.
    const std::vector<double> values = {-86.1, -87.6, 36.8, -86.1, -87.6, 36.8, -86.1, -87.6, 36.8};
    struct Case {
        jxLimitMethodConstants method;
        size_t first;
    };
    const Case cases[] = {{jxLimitsBasedOnLowVariation, 1},
                          {jxLimitsBasedOnHighVariation, 2},
                          {jxLimitsBasedOnLowAverage, 1},
                          {jxLimitsBasedOnHighAverage, 1}};
    auto field = AddField("X");
    Numbers(1, values);
    // An equal minimum and maximum fix the width at 3, whatever the percentage gives.
    Rep().setLimitMin(3);
    Rep().setLimitMax(3);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.method);
        field->setLimitMethod(c.method);
        Calc();
        EXPECT_EQ(Selection()->MethodStart(), static_cast<int32_t>(c.first));
        EXPECT_EQ(Selection()->MethodEnd(), static_cast<int32_t>(c.first + 2));
        const DirectWindow window = Evaluate(Rep(), values, c.first, 3);
        EXPECT_EQ(Value(DST_AVGMETHOD), window.average);
        EXPECT_EQ(Value(DST_SDMETHOD), window.sd);
    }
}

// Windows equal in exact arithmetic, told apart by the last bit of their own sums.
TEST_F(CalcLimitsTest, EachWindowsOwnSumsDecideCloseWindows) {
    const double big = 9007199254740992;  // 2^53: whole numbers past it round
    struct Case {
        std::vector<double> values;
        size_t width;
        jxLimitMethodConstants method;
        size_t first;
    };
    // In the first case rows 1 to 3 and rows 3 to 5 both add up to 11.1 on paper, and rounding
    // lets the later one win. With big in the middle, 1 + 1 + big keeps the 2, but 1 + big + 1
    // loses both ones, so start 1 is highest and start 2 is the first of the lowest. With big in
    // front, a running sum would get 2^53 - 2^53 + 0 = 0 for rows 2 to 4, whose own sum is 2.
    const Case cases[] = {
        {{6.1, 3.3, 1.7, 5.1, 4.3, 0.8, 0.1}, 3, jxLimitsBasedOnHighAverage, 3},
        {{1.3, 8.8, 9.8, 8, 8.2, 3.7}, 3, jxLimitsBasedOnLowAverage, 4},
        {{4.2, 8.5, 9.9, 4, 2.2, 3.7, 1.9}, 3, jxLimitsBasedOnLowVariation, 4},
        {{8.5, 9.4, 8.9, 9.8, 7.8}, 3, jxLimitsBasedOnLowVariation, 2},
        {{3.9, 9.5, 1.1, 9.6, 1.2}, 3, jxLimitsBasedOnHighVariation, 2},
        {{1, 1, big, 1, 1}, 3, jxLimitsBasedOnHighAverage, 1},
        {{1, 1, big, 1, 1}, 3, jxLimitsBasedOnLowAverage, 2},
        {{big, 1, 1, 0, 0, 1, 1}, 3, jxLimitsBasedOnLowAverage, 3},
        {{big, 1, 1, 0, 0, 1, 1}, 3, jxLimitsBasedOnLowVariation, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.values) + " method " + std::to_string(c.method));
        Rep().Clear();
        AddField("X")->setLimitMethod(c.method);
        Numbers(1, c.values);
        // The width has to be fixed after Clear and before Calc, since it differs from the
        // percentage's result and belongs to the case.
        Rep().setLimitMin(static_cast<int32_t>(c.width));
        Rep().setLimitMax(static_cast<int32_t>(c.width));
        Calc();
        EXPECT_EQ(Selection()->MethodStart(), static_cast<int32_t>(c.first));
        EXPECT_EQ(Selection()->MethodEnd(), static_cast<int32_t>(c.first + c.width - 1));
        const DirectWindow window = Evaluate(Rep(), c.values, c.first, c.width);
        EXPECT_EQ(Value(DST_AVGMETHOD), window.average);
        EXPECT_EQ(Value(DST_SDMETHOD), window.sd);
    }
}

// The window search against a direct evaluation of every window.
TEST_F(CalcLimitsTest, VariationMethodsFindTheWindowADirectSearchFinds) {
    AddField("X");
    // The fixed seed makes a run repeatable. The numbers drawn from a standard distribution may
    // still differ between library implementations, which does no harm because the expected window
    // is computed from the same cells.
    std::mt19937 random(7);
    std::normal_distribution<double> normal(250.0, 0.3);
    std::vector<vb::Variant> cells;
    // Blanks at every seventeenth position leave 376 of 400 cells filled, so 8 percent gives
    // windows of 30 values that often span more than 30 rows.
    for (int i = 0; i < 400; ++i) cells.push_back(i % 17 == 5 ? Blank : vb::Variant(normal(random)));
    Column(1, cells);
    // The minimum of 1 keeps the width at the plain percentage, the only rule the direct search
    // knows.
    Rep().setLimitMin(1);
    Rep().setLimitPercent(8);
    for (jxLimitMethodConstants method : {jxLimitsBasedOnLowVariation, jxLimitsBasedOnHighVariation})
        ExpectTheDirectSearch(1, cells, 8, method);
}

// Measured values with two decimals, whose window sums round, and values that are the no-value mark,
// which a window's average passes over while its deviation reads them.
TEST_F(CalcLimitsTest, EveryWindowMethodFindsTheWindowADirectSearchFindsInRoundedSums) {
    AddField("X");
    std::mt19937 random(5);
    std::uniform_int_distribution<int> hundredths(0, 400);
    std::vector<vb::Variant> cells;
    for (int i = 0; i < 300; ++i) {
        // The blank test comes first, so position 214, which meets both conditions, is blank. That
        // leaves 287 filled cells, seven of them no-value marks, and 5 percent of 287 rounds to a
        // width of 14.
        if (i % 23 == 7)
            cells.push_back(Blank);
        else if (i % 41 == 9)
            cells.emplace_back(NullValue);
        else
            cells.emplace_back(71.5 + hundredths(random) * 0.01);
    }
    Column(1, cells);
    Rep().setLimitMin(1);
    Rep().setLimitPercent(5);
    for (jxLimitMethodConstants method : WindowMethods) ExpectTheDirectSearch(1, cells, 5, method);
}

// Short series of few distinct values: many windows tie exactly or nearly, and the first of the
// best stays.
TEST_F(CalcLimitsTest, EveryWindowMethodFindsTheWindowADirectSearchFindsAmongManyTies) {
    const double levels[] = {0.1, 0.2, 0.3, 0.7, 1.1};
    // The seed drives everything that varies: 20 to 59 values, 10 to 25 percent, and an offset of
    // 0, 1000 or 2000 that makes the rounding of the sums coarser. The widths run from 2 values
    // (20 at 10 percent) to 15 (59 at 25 percent).
    for (unsigned seed = 1; seed <= 60; ++seed) {
        SCOPED_TRACE(seed);
        Rep().Clear();
        AddField("X");
        std::mt19937 random(seed);
        std::uniform_int_distribution<size_t> pick(0, std::size(levels) - 1);
        std::vector<vb::Variant> cells;
        const int count = 20 + static_cast<int>(seed % 40);
        for (int i = 0; i < count; ++i) cells.emplace_back(levels[pick(random)] + (seed % 3) * 1000.0);
        Column(1, cells);
        Rep().setLimitMin(1);
        const double percent = 10 + seed % 4 * 5;
        Rep().setLimitPercent(percent);
        for (jxLimitMethodConstants method : WindowMethods) ExpectTheDirectSearch(1, cells, percent, method);
    }
}

// A pooled field: windows come from its own column, deviations from its members over the
// window's rows, also rows whose own cell is empty.
TEST_F(CalcLimitsTest, VariationMethodsOfAPooledFieldReadTheMembersOfTheWindowsRows) {
    // The members must be added first, so that they take columns 1 to 3 and the pooled field
    // becomes column 4.
    for (int i = 1; i <= 3; ++i) AddField("V" + std::to_string(i));
    auto pooled = AddField("P", jxCalculated);
    pooled->setCalculation("@POP[V1..V3]");
    std::mt19937 random(11);
    std::normal_distribution<double> normal(-40.0, 2.5);
    std::vector<vb::Variant> own;
    for (int row = 1; row <= 150; ++row) {
        // The condition puts the members' gaps in different rows, for example row 10 for column 1
        // and row 9 for column 2, so the number of values per row varies.
        for (int32_t column = 1; column <= 3; ++column)
            if ((row + column) % 11 != 0) Rep().SetValue(row, column, Cell(vb::Variant(normal(random))));
        // The own column is blank in rows such as 4 and 17 and is drawn apart from the members. A
        // deviation taken from the own column would therefore not match one taken from the
        // members.
        own.push_back(row % 13 == 4 ? Blank : vb::Variant(normal(random)));
    }
    Column(4, own);
    Rep().setLimitMin(1);
    Rep().setLimitPercent(10);
    for (jxLimitMethodConstants method : {jxLimitsBasedOnLowVariation, jxLimitsBasedOnHighVariation})
        ExpectTheDirectSearch(4, own, 10, method);
}

// A single value has an average but no deviation. The no-value deviation still wins the search for
// the lowest variation, giving the window of row 2 alone, but it cannot win the search for the
// highest, which ends with no window and no average.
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
    // Row 2 is filled with 10 throughout, and the two calls below then change its outer cells.
    // Both rows end up with a mean of 10 and a range of 10.5 - 9.5 = 1.
    for (int32_t col = 1; col <= 5; ++col) Numbers(col, {col == 1 ? 9.5 : col == 5 ? 10.5 : 10.0, 10});
    Rep().SetValue(2, 1, Cell(vb::Variant(9.5)));
    Rep().SetValue(2, 5, Cell(vb::Variant(10.5)));
    Calc(6);
    EXPECT_DOUBLE_EQ(Value(DST_RANGEAVG, 6), 1);
    const jxChartLimits& control = *Selection(6)->ControlChartLimits();
    // The factor 0.577 is held in single precision, which as a double is 0.57700002193451. A
    // double factor would give 10.577, too far away for EXPECT_DOUBLE_EQ.
    EXPECT_DOUBLE_EQ(control.UCL(), 10.57700002193451);
    EXPECT_DOUBLE_EQ(control.LCL(), 9.42299997806549);
    // The warning limit lies halfway between the target and the control limit.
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
    // The moving ranges are 2, 1 and 4, which add up to 7.
    const double rBar = 7.0 / 3;
    const double d4 = static_cast<double>(3.267f);
    // Rearranged, rBar + 3 * sigmaR is d4 * rBar, about 7.62, so sigmaR is a third of the distance
    // from the centre to the upper limit.
    const double sigmaR = (d4 * rBar - rBar) / 3;
    EXPECT_DOUBLE_EQ(Value(DST_RANGEAVG), rBar);
    EXPECT_DOUBLE_EQ(Value(DST_RANGESD), sigmaR);
    EXPECT_DOUBLE_EQ(Value(DST_RANGEUCL), rBar + 3 * sigmaR);
    EXPECT_DOUBLE_EQ(Value(DST_RANGELWL), rBar - 1.5 * sigmaR);
    EXPECT_EQ(Text(DST_RANGEAVG), "2.333");
    const jxChartLimits& range = *Selection()->RangeLimits();
    // The plain formula gives 2.33 - 5.29, below zero, and a range cannot be negative, so the
    // chart limit is held at 0. The DST_RANGELWL statistic above is not held and comes to about
    // -0.31.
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
    // Column 5 is the pooled field's own column, and its step from 1 to 3 supplies the single
    // moving range of 2.
    for (int32_t col = 1; col <= 5; ++col) Numbers(col, {1, 3});
    Calc(5);
    // Moving ranges of the own column, factors of subgroups of four.
    EXPECT_DOUBLE_EQ(Value(DST_RANGEAVG, 5), 2);
    // Four members select the factor 2.282, so the limit is 4.564; the factor 3.267 of the plain
    // field's chart would give 6.534.
    EXPECT_DOUBLE_EQ(Value(DST_RANGEUCL, 5), 2 * static_cast<double>(2.282f));
}

TEST_F(CalcLimitsTest, MembersSetToNothingCountAsNoneInTheRangeStatistics) {
    auto field = AddField("X");
    Numbers(1, {1, 3, 2});
    // The full calculation has to come before the members are removed, because CalcRangeStats
    // relies on the count it leaves in the selection.
    Calc();
    field->setPopVars(nullptr);
    // The range statistics read the members themselves: a missing collection counts as none.
    Rep().CalcRangeStats(1, 1);
    EXPECT_DOUBLE_EQ(Value(DST_RANGEAVG), 1.5);
    // A full calculation does use the collection and raises error 91, the Visual Basic number for
    // an object variable that is not set.
    EXPECT_EQ(RaisedBy([&] { Calc(); }).Number(), 91);
}

}  // namespace
}  // namespace jxrep::testing
