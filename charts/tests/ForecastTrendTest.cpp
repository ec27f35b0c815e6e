/*
 * Fits linear and exponential trends to small value lists and checks the coefficients, the
 * correlation figures, the limits written to the records and the share of values beyond a goal.
 * Most tests go through Fit, which selects the records, computes the statistics and then runs the
 * trend step. The limits are read back from the repository afterwards, also for empty records
 * behind the fitted range.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "ChartTestSupport.h"
#include "charts/forecast/ForecastEnums.h"
#include "charts/forecast/ForecastTrend.h"
#include "platform/ui/Ui.h"

namespace jxcharts {
namespace {

using namespace jxrep;

class ForecastTrend : public testing::ChartTest {
protected:
    void SetUp() override {
        ChartTest::SetUp();
        // The headless interface keeps its state outside the fixture, so it is cleared on both
        // sides of a test and made loud again at the end.
        ui::headless::Clear();
        ui::headless::SetQuiet(true);
    }
    void TearDown() override {
        ui::headless::Clear();
        ui::headless::SetQuiet(false);
        ChartTest::TearDown();
    }
    // The trend of field 1 over range 2 = first..last, with its statistics up to date.
    static ForecastResults Fit(JxRepository& repository, int32_t first, int32_t last,
                               int32_t type = ForecastType_Linear, ForecastResults results = {}) {
        // Order matters: the statistics are computed for the range just set, and the trend step
        // comes after them. The results are passed by value, so a caller can start from earlier
        // figures without losing them.
        SetTib(repository, 2, first, last);
        repository.CalcStatistics(1, 2);
        RunTrendStep(repository, 1, type, results);
        return results;
    }
    static DataValueLimits LimitsOf(JxRepository& repository, int32_t record) {
        DataValueLimits limits;
        repository.GetValueLimits(record, 1, limits);
        return limits;
    }
};

TEST_F(ForecastTrend, ALineThroughThreeValuesIsCarriedIntoTheEmptyRecords) {
    auto repository = WithValues({2, 4, 6, std::nullopt, std::nullopt});
    const ForecastResults r = Fit(*repository, 1, 3);
    EXPECT_DOUBLE_EQ(r.ValueM, 2);
    EXPECT_NEAR(r.ValueB, 0, 1e-12);
    EXPECT_DOUBLE_EQ(r.ValueMRBar, 2);
    EXPECT_DOUBLE_EQ(r.ValueR, 1);
    EXPECT_DOUBLE_EQ(r.ValueRSqr, 1);
    // With a perfect correlation the usual t formula would divide by 1 - 1 = 0. The expected value
    // is 2, just over the 1.96 that turns on the highlight.
    EXPECT_DOUBLE_EQ(r.ValueT, 2);
    EXPECT_TRUE(r.ValueHighlight);
    const DataValueLimits fifth = LimitsOf(*repository, 5);
    EXPECT_NEAR(fifth.TGT, 10, 1e-9);
    EXPECT_NEAR(fifth.UCL, 15.3191489, 1e-7);
}

TEST_F(ForecastTrend, OneValueGivesAFlatTrendWithoutCorrelation) {
    auto repository = WithValues({7});
    const ForecastResults r = Fit(*repository, 1, 1);
    EXPECT_EQ(r.ValueM, 0);
    EXPECT_EQ(r.ValueB, 7);
    // A single value has no neighbour to form a moving range with, so the average is the null
    // marker and not 0.
    EXPECT_EQ(r.ValueMRBar, NullValue);
    EXPECT_EQ(r.ValueR, 0);
    EXPECT_EQ(r.ValueT, 0);
    EXPECT_FALSE(r.ValueHighlight);
}

// The thresholds of the correlation are absolute, and t needs more than two values.
TEST_F(ForecastTrend, CorrelationEdges) {
    struct Case {
        const char* name;
        std::vector<std::optional<double>> values;
        double r, t;
    };
    auto equal = [](size_t n) { return std::vector<std::optional<double>>(n, 5.0); };
    std::vector<std::optional<double>> tiny;
    for (int i = 1; i <= 10; ++i) tiny.push_back(0.0001 * i);
    // The two long lists differ by one value and mark where T steps from 0 to 2 while R stays 0.
    // The tiny values lie exactly on a line and still count as uncorrelated. Two values correlate
    // fully but leave no degree of freedom for t.
    const Case cases[] = {
        {"10,001 equal values", equal(10001), 0, 0},
        {"10,002 equal values", equal(10002), 0, 2},
        {"slope 0.0001 per record", tiny, 0, 0},
        {"two values", {1, 3}, 1, 0},
    };
    for (const Case& c : cases) {
        auto repository = WithValues(c.values);
        const int32_t n = static_cast<int32_t>(c.values.size());
        const ForecastResults r = Fit(*repository, 1, n);
        EXPECT_EQ(r.ValueR, c.r) << c.name;
        EXPECT_EQ(r.ValueT, c.t) << c.name;
        EXPECT_EQ(r.ValueHighlight, std::fabs(c.t) > 1.96) << c.name;
    }
}

TEST_F(ForecastTrend, ExponentialTrendTakesZeroAndNegativeValuesAsOne) {
    auto repository = WithValues({0, -5, 10, 100});
    const ForecastResults r = Fit(*repository, 1, 4, ForecastType_Exponential);
    // Logarithms 0, 0, 1, 2 over records 1..4; the moving range of the raw values.
    EXPECT_NEAR(r.ValueM, 0.7, 1e-12);
    EXPECT_NEAR(r.ValueB, -1, 1e-12);
    EXPECT_NEAR(r.ValueMRBar, (5 + 15 + 90) / 3.0, 1e-12);
    for (int32_t i = 1; i <= 4; ++i) EXPECT_GT(LimitsOf(*repository, i).TGT, 0) << i;
}

// An earlier field's trend must not come back for a range without a number.
TEST_F(ForecastTrend, ExponentialFitOfNoValueStartsFromZero) {
    auto repository = WithValues({std::nullopt, std::nullopt, std::nullopt});
    ForecastResults earlier;
    earlier.ValueM = 2;
    earlier.ValueB = 3;
    earlier.ValueMRBar = 4;
    const ForecastResults r = Fit(*repository, 1, 3, ForecastType_Exponential, earlier);
    EXPECT_EQ(r.ValueM, 0);
    EXPECT_EQ(r.ValueB, 0);
    EXPECT_EQ(r.ValueMRBar, 0);
    // The target is turned back from the logarithm: with M and B at 0 it is 10 to the power 0,
    // which is 1.
    EXPECT_NEAR(LimitsOf(*repository, 3).TGT, 1, 1e-12);
}

TEST_F(ForecastTrend, GoalPercentageAtTheCurrentRecord) {
    auto repository = WithValues({1.128, 2.256, 3.384, std::nullopt, std::nullopt});
    const ForecastResults r = Fit(*repository, 1, 3);
    ASSERT_NEAR(LimitsOf(*repository, 5).TGT, 5.64, 1e-9);
    struct Case {
        int32_t goalType;
        double goal;
        double percent;
    };
    // Steps of 1.128 make sigma exactly 1, and the target at record 5 is 5 * 1.128 = 5.64. The
    // goal 7.64 is thus two sigma up, with 2.28 percent above it and 97.72 below. Type 5 answers
    // the share below the goal, as the lower goal does.
    const Case cases[] = {
        {ForecastGoal_Upper, 7.64, 2.28}, {ForecastGoal_Lower, 7.64, 97.72}, {ForecastGoal_Upper, 5.64, 50},
        {ForecastGoal_Lower, 5.64, 50},   {ForecastGoal_Upper, 11.64, 0},    {5, 3.64, 2.28},
    };
    for (const Case& c : cases) {
        const std::optional<double> p = GoalPercentage(*repository, 5, 1, c.goalType, c.goal, r.ValueMRBar);
        ASSERT_TRUE(p) << c.goalType << " " << c.goal;
        EXPECT_NEAR(*p, c.percent, 1e-9) << c.goalType << " " << c.goal;
    }
    // No goal, a record past the end and an unknown field give no answer, whereas a moving range
    // of 0 gives the answer 0.
    EXPECT_FALSE(GoalPercentage(*repository, 5, 1, ForecastGoal_None, 7.64, r.ValueMRBar));
    EXPECT_FALSE(GoalPercentage(*repository, 6, 1, ForecastGoal_Upper, 7.64, r.ValueMRBar));
    EXPECT_FALSE(GoalPercentage(*repository, 5, 2, ForecastGoal_Upper, 7.64, r.ValueMRBar));
    EXPECT_EQ(GoalPercentage(*repository, 5, 1, ForecastGoal_Upper, 7.64, 0), 0.0);
}

}  // namespace
}  // namespace jxcharts
