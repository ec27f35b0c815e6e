// The forecast histogram's data without drawing: z values against the fitted trend, the z scale,
// the classes of given values and the shares beyond the fixed z limits.
#include <gtest/gtest.h>

#include "ChartTestSupport.h"
#include "charts/forecasthg/ZValues.h"

namespace jxcharts {
namespace {

using jxrep::jxChartLimits;
using ForecastHGValuesTest = testing::ChartTest;

// The reference leads into the repository's field, so the repository must outlive it and writes
// through it change the field.
jxChartLimits& LimitsOf(jxrep::JxRepository& repository) {
    return *repository.Fields()->Item(vb::Variant(1))->Limits();
}

// Clears the types only and leaves the limit values as they are. The setters share one signature,
// so a list of member pointers can hold them all.
void BlankAll(jxChartLimits& limits) {
    for (auto set : {&jxChartLimits::setUSLType, &jxChartLimits::setUCLType, &jxChartLimits::setUWLType,
                     &jxChartLimits::setTGTType, &jxChartLimits::setLWLType, &jxChartLimits::setLCLType,
                     &jxChartLimits::setLSLType})
        (limits.*set)(jxrep::JXLT_BLANK);
}

TEST_F(ForecastHGValuesTest, ScaleHoldsValuesAndFixedLimitsOfTheRange) {
    // 10, 12, 10, 12 fit M 0.4, B 10, MRBar 2: one sigma is 2 / 1.128.
    const double sigma = 2 / 1.128;
    struct Case {
        const char* name;
        void (jxChartLimits::*setType)(jxrep::JxLimitType);
        void (jxChartLimits::*setValue)(double);
        jxrep::JxLimitType type;
        double value;
        double scaleMax, scaleMin;
    };
    // The trend is 10.4 at record 1 and 11.6 at record 4. A level USL is therefore farthest above
    // it at record 1, 10.4 + 7 * 1.77305 = 22.81135, and a level LSL farthest below it at record
    // 4. The values themselves stay within one sigma, so without such a limit the scale keeps its
    // minimum of -5 to 5.
    const Case cases[] = {
        {"fixed USL 7 sigma above at record 1", &jxChartLimits::setUSLType, &jxChartLimits::setUSL,
         jxrep::JXLT_FIXED, 22.8113475, 7, -5},
        {"fixed LSL 6 sigma below at record 4", &jxChartLimits::setLSLType, &jxChartLimits::setLSL,
         jxrep::JXLT_FIXED, 11.6 - 6 * sigma, 5, -6},
        {"a calculated USL does not count", &jxChartLimits::setUSLType, &jxChartLimits::setUSL,
         jxrep::JXLT_CALCULATED, 100, 5, -5},
        {"a fixed LSL above the trend does not raise", &jxChartLimits::setLSLType, &jxChartLimits::setLSL,
         jxrep::JXLT_FIXED, 100, 5, -5},
    };
    for (const Case& c : cases) {
        auto repository = WithValues({10, 12, 10, 12});
        // Blank first, then set the one limit of the case; the other way round would wipe it out.
        BlankAll(LimitsOf(*repository));
        (LimitsOf(*repository).*c.setType)(c.type);
        (LimitsOf(*repository).*c.setValue)(c.value);
        const TrendFit fit = FitTrend(*repository, 1, 0);
        EXPECT_NEAR(fit.M, 0.4, 1e-12);
        EXPECT_NEAR(fit.B, 10, 1e-12);
        EXPECT_NEAR(fit.MRBar, 2, 1e-12);
        double high = 0, low = 0;
        ZScale(*repository, 1, fit, high, low);
        EXPECT_NEAR(high, c.scaleMax, 1e-6) << c.name;
        EXPECT_NEAR(low, c.scaleMin, 1e-6) << c.name;
    }
}

TEST_F(ForecastHGValuesTest, NoUsableValueGivesTheMinimumScale) {
    auto repository = WithValues({std::nullopt, std::nullopt});
    BlankAll(LimitsOf(*repository));
    const TrendFit fit = FitTrend(*repository, 1, 1);
    EXPECT_EQ(fit.M, 0);
    EXPECT_EQ(fit.B, 0);
    EXPECT_EQ(fit.MRBar, 0);
    double high = 0, low = 0;
    // With MRBar at 0 there is no sigma to divide by, so only the minimum scale is left.
    ZScale(*repository, 1, fit, high, low);
    EXPECT_EQ(high, 5);
    EXPECT_EQ(low, -5);
}

TEST_F(ForecastHGValuesTest, ValuesOnEdgesFallInTheLowerClass) {
    // 15 classes over -5..5: edges -5, -5 + 2/3, ...
    const double width = 10.0 / 15;
    struct Case {
        double z;
        int16_t bar;
    };
    // A class includes its upper edge, so -5 + 2/3 still falls in class 1 and a hair more in class
    // 2. Values outside the scale go to the first or last class instead of being lost. Zero lies
    // 7.5 widths above -5, in class 8.
    for (const Case& c : {Case{-5, 1}, Case{-7, 1}, Case{-5 + width, 1}, Case{-5 + width + 1e-9, 2},
                          Case{5, 15}, Case{9, 15}, Case{0, 8}}) {
        HistogramClasses classes;
        ClassGivenValues({c.z}, 15, -5, 5, classes);
        EXPECT_EQ(classes.PrimaryFrequencies[c.bar], 1) << c.z;
        EXPECT_EQ(classes.MaxFrequency, 1);
        // Edges count from 1, so edge 16 closes class 15. The comparison is exact: an edge built
        // by adding 10 / 15 again and again could miss 5 by a rounding error.
        EXPECT_EQ(classes.BarEdges[16], 5) << "the last edge is the scale maximum itself";
    }
}

TEST_F(ForecastHGValuesTest, CountingStopsWithoutRecordsOrRange) {
    HistogramClasses classes;
    ClassGivenValues({1, 2}, 20, -5, 5, classes);
    std::vector<double> z;
    auto empty = std::make_shared<jxrep::JxRepository>();
    empty->Fields()->Add("X", jxrep::jxNumeric, 8, 2);
    EXPECT_FALSE(ClassZValues(*empty, 1, {}, -5, 5, classes, z));
    auto repository = WithValues({1, 2, 3});
    // Records count from 1, so a range that starts at 0 is refused before the classes are touched.
    SetTib(*repository, 2, 0, 3);
    EXPECT_FALSE(ClassZValues(*repository, 1, {}, -5, 5, classes, z));
    EXPECT_EQ(classes.BarCount, 20) << "the earlier classes stay";
    // A range that ends before it starts is accepted but holds no record: the classes are set up
    // anew with 15 bars and nothing is counted.
    SetTib(*repository, 2, 3, 1);
    ASSERT_TRUE(ClassZValues(*repository, 1, {}, -5, 5, classes, z));
    EXPECT_EQ(classes.BarCount, 15);
    EXPECT_EQ(classes.MaxFrequency, 0);
    EXPECT_TRUE(z.empty());
}

TEST_F(ForecastHGValuesTest, SharesOfZValuesBeyondTheFixedLimits) {
    LimitShares shares;
    // Each value is a fifth of the list. Only 3.2 lies above the UCL, which gives 20, and 0.5, 2
    // and 3.2 lie above the target, which gives 60.
    CalculateZShares({-3.5, -1, 0.5, 2, 3.2}, *FixedZLimits(), shares);
    EXPECT_EQ(shares.AboveOf(LimitName::UCL), 20.0);
    EXPECT_EQ(shares.BelowOf(LimitName::UCL), 80.0);
    EXPECT_EQ(shares.AboveOf(LimitName::TGT), 60.0);
    EXPECT_EQ(shares.BelowOf(LimitName::LCL), 20.0);
    EXPECT_EQ(shares.AboveOf(LimitName::USL), 0.0);
    EXPECT_EQ(shares.BelowOf(LimitName::LSL), 0.0);
    CalculateZShares({1, 2, 3}, *FixedZLimits(), shares);
    EXPECT_EQ(shares.AboveOf(LimitName::UWL), 66.7) << "one decimal as the mask shows it";
    // The same shares object is used again, so an empty list must overwrite the earlier figures
    // with 0 and must not divide by its count.
    CalculateZShares({}, *FixedZLimits(), shares);
    EXPECT_EQ(shares.BelowOf(LimitName::UCL), 0.0);
}

}  // namespace
}  // namespace jxcharts
