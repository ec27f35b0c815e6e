/*
 * Checks the trend fits, the limits drawn around a trend and the distance from it, using small
 * series with results that can be worked out by hand. The Calc functions write slope, intercept
 * and mean moving range into their arguments and report failures in a message box, which the
 * headless UI records. The limit setters take those numbers, write limits to each record and let
 * errors through to the caller.
 */
#include "charts/chart_module/Trend.h"

#include <gtest/gtest.h>

#include <cmath>

#include "ChartTestSupport.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Error.h"

namespace jxcharts {
namespace {

using namespace jxrep;

class Trend : public testing::ChartTest {
protected:
    void SetUp() override {
        ChartTest::SetUp();
        // The message log is shared between tests, and several of them count its entries.
        ui::headless::Clear();
        ui::headless::SetQuiet(true);
    }
    void TearDown() override {
        ui::headless::Clear();
        ui::headless::SetQuiet(false);
        ChartTest::TearDown();
    }
    struct Fit {
        // Starting at -1 makes an output that was never written stand out from a computed 0.
        double M = -1, B = -1, MRBar = -1;
    };
    static Fit Linear(JxRepository& repository) {
        Fit fit;
        CalcLinearStats(repository, 1, fit.M, fit.B, fit.MRBar);
        return fit;
    }
    static Fit Exponential(JxRepository& repository) {
        Fit fit;
        CalcExponentialStats(repository, 1, fit.M, fit.B, fit.MRBar);
        return fit;
    }
};

TEST_F(Trend, LinearWorkedNumbers) {
    struct Case {
        std::vector<std::optional<double>> values;
        double M, B, MRBar;
    };
    // Record numbers serve as x. In the second case the gap is skipped but record 3 keeps its x,
    // so the slope is (9 - 5) / (3 - 1) = 2, the intercept 3, and the one moving range spans the
    // gap: 4. A single value has no range at all, which is reported as NullValue.
    const Case cases[] = {
        {{2, 4, 6}, 2, 0, 2},
        {{5, std::nullopt, 9}, 2, 3, 4},
        {{7}, 0, 7, NullValue},
    };
    for (const Case& c : cases) {
        auto repository = WithValues(c.values);
        SetTib(*repository, 2, 1, static_cast<int32_t>(c.values.size()));
        Fit fit = Linear(*repository);
        EXPECT_NEAR(fit.M, c.M, 1e-12);
        EXPECT_NEAR(fit.B, c.B, 1e-12);
        EXPECT_EQ(fit.MRBar, c.MRBar);
    }
    EXPECT_TRUE(ui::headless::Log().empty());
}

TEST_F(Trend, TextNumbersCountAndOtherTextsAreSkipped) {
    auto repository = WithValues({2, 0, 6});
    DataValueType cell;
    cell.Value = vb::Variant("4");
    repository->SetValue(2, 1, cell);
    Fit fit = Linear(*repository);
    EXPECT_NEAR(fit.M, 2, 1e-12);
    cell.Value = vb::Variant("n/a");
    repository->SetValue(2, 1, cell);
    fit = Linear(*repository);
    // Without the text, 2 and 6 are the remaining values and their only range is 4.
    EXPECT_EQ(fit.MRBar, 4);
}

TEST_F(Trend, ExponentialWorkedNumbers) {
    // The line is fitted to the base 10 logs 1, 2 and 3, but the moving range uses the values
    // themselves: (90 + 900) / 2 = 495.
    auto repository = WithValues({10, 100, 1000});
    Fit fit = Exponential(*repository);
    EXPECT_NEAR(fit.M, 1, 1e-12);
    EXPECT_NEAR(fit.B, 0, 1e-12);
    EXPECT_EQ(fit.MRBar, 495);
    // A value of 0 or below enters the sums as 0 and the moving range as itself.
    repository = WithValues({-10, 100});
    fit = Exponential(*repository);
    // The logs enter as 0 and 2, a slope of 2, while the range is 100 - (-10) = 110.
    EXPECT_NEAR(fit.M, 2, 1e-12);
    EXPECT_EQ(fit.MRBar, 110);
}

TEST_F(Trend, NoValueInTheRange) {
    auto repository = WithValues({1, 2, 3});
    // Tib 2 gives the records to fit; at 0,0 the linear fit answers zeros while the exponential
    // one returns without writing.
    SetTib(*repository, 2, 0, 0);
    EXPECT_EQ(Linear(*repository).M, 0);
    EXPECT_EQ(Linear(*repository).MRBar, 0);
    Fit fit = Exponential(*repository);
    EXPECT_EQ(fit.M, -1);  // left as it was
    EXPECT_EQ(fit.MRBar, -1);
}

TEST_F(Trend, NullValuesInCellsCountButBreakTheMovingRange) {
    auto repository = WithValues({1, NullValue, 3});
    Fit fit = Linear(*repository);
    // Of the two steps next to the null only one adds its distance, yet the sum is still divided
    // by 2.
    EXPECT_EQ(fit.MRBar, (std::fabs(1 - NullValue)) / 2);
}

TEST_F(Trend, FailureIsShownAndLeavesZeros) {
    // Neighbours lie 2e308 apart, which is more than a double can hold.
    auto repository = WithValues({1e308, -1e308, 1e308});
    Fit fit = Linear(*repository);
    EXPECT_EQ(fit.M, 0);
    EXPECT_EQ(fit.B, 0);
    EXPECT_EQ(fit.MRBar, 0);
    const auto& shown = ui::headless::Log();
    // The linear fit shows the error and then the zeroed result, so two messages are expected.
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].prompt, "Error 6: Overflow");
    EXPECT_EQ(shown[0].title, "CalcLinearStats");
    EXPECT_EQ(shown[1].prompt, "M: 0, B: 0");

    ui::headless::Clear();
    Fit untouched = Exponential(*repository);
    // The logs 308, 0 and 308 are harmless; here the moving range overflows. One message appears
    // and the outputs keep their old values.
    EXPECT_EQ(untouched.M, -1);
    ASSERT_EQ(ui::headless::Log().size(), 1u);
    EXPECT_EQ(ui::headless::Log()[0].title, "CalcExponentialStats");
}

TEST_F(Trend, LinearLimitsFollowTheTrendOnEveryRecord) {
    auto repository = WithValues({1, 2, 3, 4});
    // Slope comes before intercept. Sigma is the mean moving range / 1.128, so 1.128 makes it 1
    // and the limits sit 4, 3 and 1.5 away from the trend value 2 * i.
    SetLinearLimits(*repository, 1, 2, 0, 1.128);
    for (int32_t i = 1; i <= 4; ++i) {
        DataValueLimits limits;
        repository->GetValueLimits(i, 1, limits);
        const double t = 2.0 * i;
        EXPECT_NEAR(limits.USL, t + 4, 1e-12) << i;
        EXPECT_NEAR(limits.UCL, t + 3, 1e-12);
        EXPECT_NEAR(limits.UWL, t + 1.5, 1e-12);
        EXPECT_EQ(limits.TGT, t);
        EXPECT_NEAR(limits.LWL, t - 1.5, 1e-12);
        EXPECT_NEAR(limits.LCL, t - 3, 1e-12);
        EXPECT_NEAR(limits.LSL, t - 4, 1e-12);
    }
}

TEST_F(Trend, LimitsAroundAFlatTrendUseTheSmallestMovingRange) {
    auto repository = WithValues({5, 5});
    // Both a range of 0 and a missing one are replaced by 0.0001, so the limits never fall onto
    // the trend line itself.
    for (double mrBar : {0.0, NullValue}) {
        SetLinearLimits(*repository, 1, 0, 5, mrBar);
        DataValueLimits limits;
        repository->GetValueLimits(2, 1, limits);
        EXPECT_NEAR(limits.UCL, 5 + 3 * 0.0001 / 1.128, 1e-15);
    }
}

TEST_F(Trend, ExponentialLimitsAndTheirOverflow) {
    auto repository = WithValues({1, 2, 3});
    SetExponentialLimits(*repository, 1, 1, 0, 1.128);
    DataValueLimits limits;
    repository->GetValueLimits(3, 1, limits);
    // The trend value is 10 ^ (1 * 3 + 0) = 1000, and the limits are offset from it in plain
    // units, not in logs.
    EXPECT_NEAR(limits.TGT, 1000, 1e-9);
    EXPECT_NEAR(limits.LCL, 997, 1e-9);
    // Record 1 gets 10 ^ 200, but record 2 would need 10 ^ 400, which overflows.
    EXPECT_THROW(SetExponentialLimits(*repository, 1, 200, 0, 1), vb::Error);
    repository->GetValueLimits(1, 1, limits);
    EXPECT_NEAR(limits.TGT, 1e200, 1e188);  // records before the failing one keep their new limits
}

TEST(TrendDistance, ZInSigmaUnits) {
    // Intercept comes before slope here, the other way round from the limit setters: (7 - (0 + 2 *
    // 2)) / 1 = 3.
    EXPECT_DOUBLE_EQ(GetLinearZ(2, 7, 0, 2, 1.128), 3);
    // A moving range of 0 gives no sigma to divide by, so the distance is 0.
    EXPECT_EQ(GetLinearZ(2, 7, 0, 2, 0), 0);
    EXPECT_NEAR(GetExponentialZ(2, 200, 0, 1, 1.128), 100, 1e-9);
    EXPECT_EQ(GetExponentialZ(2, 200, 0, 1, 0), 0);
    // 10 ^ (400 * 2) overflows, and this function answers 0 where the limit setter raises an
    // error.
    EXPECT_EQ(GetExponentialZ(2, 200, 0, 400, 1), 0);
    // Values without a logarithm give 0, matching how the exponential fit counts them.
    EXPECT_EQ(GetLog10(0), 0);
    EXPECT_EQ(GetLog10(-5), 0);
    EXPECT_DOUBLE_EQ(GetLog10(1000), 3);
}

}  // namespace
}  // namespace jxcharts
