// Capability indices with their highlighting, calculated out-of-limit fractions and the upper
// confidence bounds.
#include <gtest/gtest.h>

#include "mathtables/Ftable.h"
#include "mathtables/JXMathClass.h"
#include "repository/tests/CalcTestSupport.h"

namespace jxrep::testing {
namespace {

using CalcCapabilityTest = CalcTest;

// One expected statistic: the text it shows and the reason given for its highlight. The reason
// does double duty, since the test also takes a non-empty one to mean that the statistic is
// highlighted.
struct Expected {
    jxDataStatTypeConstants code;
    const char* text;
    const char* reason;  // empty: not highlighted
};

TEST_F(CalcCapabilityTest, IndicesAndTheirHighlights) {
    struct Case {
        const char* name;
        std::vector<double> values;
        bool target;
        std::vector<Expected> expected;
    };
    // Both cases use limits 4 and 10. In the first, Cp = 6 / (6 * 0.5) = 2.00, Cpk = (10 - 7.5) /
    // (3 * 0.5) = 1.67, Tz = (7.5 - 7) / 0.5 = 1.0 and the sigma figure is 6 / 0.5 = 12.0. In the
    // second, the mean lies 1 below the upper limit, so Cpk = 1 / 3 = 0.33 while Cp = 6 / 6 =
    // 1.00.
    const Case cases[] = {
        {"capable, off target",  // m = 7.5, s = 0.5
         {7, 7.5, 8},
         true,
         {{DST_CV, "6.667", "Statistic %CV is greater than 1.67"},
          {DST_TARGETDEV, "0.500", ""},
          {DST_CR, "0.50", ""},
          {DST_CPK, "1.67", ""},
          {DST_CP, "2.00", ""},
          {DST_TZ, "1.0", "The value for Tz is greater than or equal to 0.5 or less than or equal to -0.5"},
          {DST_SIGMA, "12.0", ""}}},
        {"not capable, no target",  // m = 9, s = 1
         {8, 9, 10},
         false,
         {{DST_CR, "1.00", "The value for Cr is greater than 0.75"},
          {DST_CPK, "0.33", "The value for Cpk is less than 1.33"},
          {DST_CP, "1.00", "The value for CP is less than 1.333"},
          {DST_SIGMA, "6.0", ""},
          {DST_TZ, "n/a", ""},
          {DST_TARGETDEV, "n/a", ""}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts each case without the previous field, whose target would otherwise still stand in
        // the case that expects "n/a" for Tz and the target deviation.
        Rep().Clear();
        auto field = AddField("X");
        Fix(field, &jxChartLimits::setUSL, &jxChartLimits::setUSLType, 10);
        Fix(field, &jxChartLimits::setLSL, &jxChartLimits::setLSLType, 4);
        if (c.target) Fix(field, &jxChartLimits::setTGT, &jxChartLimits::setTGTType, 7);
        Numbers(1, c.values);
        Calc();
        for (const Expected& e : c.expected) {
            EXPECT_EQ(Text(e.code), e.text) << e.code;
            EXPECT_EQ(Reason(e.code), e.reason) << e.code;
            EXPECT_EQ(Highlighted(e.code), *e.reason != '\0') << e.code;
        }
    }
}

TEST_F(CalcCapabilityTest, CoefficientOfVariationWithoutDeviationOrValues) {
    AddField("X");
    Numbers(1, {3, 3});
    Calc();
    EXPECT_EQ(Text(DST_CV), "0.000");
    // With equal values the zero is held as a 16-bit integer, not as a double, so code reading
    // this value must not assume a double.
    EXPECT_TRUE(Stat(DST_CV)->Value().holds<int16_t>());
    // The range 0..0 leaves no values, which must show as "n/a" and not as the 0.000 of equal
    // values.
    SetRange(1, 0, 0);
    Calc();
    EXPECT_EQ(Text(DST_CV), "n/a");
}

TEST_F(CalcCapabilityTest, CalculatedFractionsFromTheNormalTable) {
    auto field = AddField("X");
    // With mean 10 and deviation 2 the limit lies at z = (16 - 10) / 2 = 3, where the table gives
    // a tail of 0.00135: 0.135 percent, 1350 ppm, or 0.00405 of 3 values.
    Fix(field, &jxChartLimits::setUSL, &jxChartLimits::setUSLType, 16);  // m + 3s
    Numbers(1, {8, 10, 12});
    Calc();
    // No lower limit is set, so the total over both sides equals the fraction above USL.
    EXPECT_DOUBLE_EQ(Value(DST_CALCPCT), 0.135);
    EXPECT_EQ(Text(DST_CALCPCT_ABOVE_USL), "0.135");
    EXPECT_EQ(Text(DST_CALCPPM_ABOVE_USL), "1350");
    EXPECT_DOUBLE_EQ(Value(DST_CALC_N_ABOVE_USL), 3 * 0.00135);
    EXPECT_EQ(Text(DST_CALC_N_ABOVE_USL), "0.004");
    EXPECT_EQ(Reason(DST_CALCPPM_ABOVE_USL), "The value for C>USLppm is not equal to 0");
    EXPECT_EQ(Reason(DST_CALC_N_OSL), "The value for Csn is not equal to 0");
    // Calculated limits of the field give no fraction.
    EXPECT_EQ(Text(DST_CALCPCT_ABOVE_UCL), "n/a");
    EXPECT_FALSE(Highlighted(DST_CALCPCT_ABOVE_UCL));
}

TEST_F(CalcCapabilityTest, FractionsOfOneLimitByDirection) {
    auto field = AddField("X");
    Fix(field, &jxChartLimits::setUSL, &jxChartLimits::setUSLType, 8);    // m - 1s
    Fix(field, &jxChartLimits::setLSL, &jxChartLimits::setLSLType, -10);  // 10s below
    Numbers(1, {8, 10, 12});
    Calc();
    // The mean lies above USL, so the upper tail is the larger part: z = (8 - 10) / 2 = -1 gives
    // 0.8413. LSL at z = 10 adds nothing, which leaves the sum at 84.13.
    EXPECT_NEAR(Rep().GetCOOL(1, 1), 84.13, 1e-9);
    struct Case {
        const char* name;
        const char* direction;
        double percent;
    };
    // Limit names match in either case, but the direction must be the one that leads out of that
    // limit. A wrong direction, an unknown name or sign, and the control limit UCL give NullValue,
    // which differs from the true zero of LSL.
    for (const Case& c : {Case{"usl", ">", 84.13}, Case{"LSL", "<", 0}, Case{"USL", "<", NullValue},
                          Case{"LSL", ">", NullValue}, Case{"XYZ", ">", NullValue},
                          Case{"USL", "=>", NullValue}, Case{"UCL", ">", NullValue}}) {
        double percent = Rep().GetCOOLEx(1, 1, c.name, c.direction);
        if (c.percent == NullValue)
            EXPECT_EQ(percent, NullValue) << c.name << c.direction;
        else
            EXPECT_NEAR(percent, c.percent, 1e-9) << c.name << c.direction;
    }
    EXPECT_EQ(Text(DST_CALCPCT_BELOW_LSL), "0.000");
    EXPECT_FALSE(Highlighted(DST_CALCPCT_BELOW_LSL));
}

// The values 1 to count all stay below the limit of 1000, so the observed bound is that of zero
// values out of limits. It is not zero itself and shrinks as the count grows, from 258866 ppm for
// 10 values to 29802 for 100.
TEST_F(CalcCapabilityTest, ConfidenceBounds) {
    struct Case {
        int count;
        double observed;
    };
    for (const Case& c : {Case{10, 258866}, Case{100, 29802}}) {
        Rep().Clear();
        auto field = AddField("X");
        Fix(field, &jxChartLimits::setUSL, &jxChartLimits::setUSLType, 1000);
        std::vector<double> values;
        for (int i = 1; i <= c.count; ++i) values.push_back(i);
        Numbers(1, values);
        Calc();
        EXPECT_EQ(Value(DST_UCIoPPM), c.observed);
        EXPECT_EQ(Text(DST_UCIoPPM), std::to_string(static_cast<int>(c.observed)));
        // The distance to the limit is worked out from the stored average and deviation, not from
        // the raw values, so that UCI gets the same input here and the rounded ppm can be compared
        // exactly.
        const double m = Value(DST_AVERAGE), s = Value(DST_POPSD);
        double bound = vb::CDbl(jxmath::JXMathClass().UCI(c.count, (1000 - m) / s));
        EXPECT_EQ(Value(DST_UCIcPPM), std::nearbyint(bound * 1e6));
    }
}

TEST_F(CalcCapabilityTest, ConfidenceBoundsOfSmallAndAttributeSelections) {
    auto field = AddField("X");
    Fix(field, &jxChartLimits::setUSL, &jxChartLimits::setUSLType, 5);
    Numbers(1, {1, 9});
    // A single value gives bounds of "0", not "n/a".
    SetRange(1, 1, 1);
    Calc();
    EXPECT_EQ(Text(DST_UCIoPPM), "0");
    EXPECT_EQ(Text(DST_UCIcPPM), "0");
    // Back to both values, so that the "n/a" below comes from the report type and not from too
    // small a selection.
    SetRange(1, 1, 2);
    field->setReportType("A3");
    Calc();
    EXPECT_EQ(Text(DST_UCIoPPM), "n/a");
    EXPECT_EQ(Text(DST_CALCPCT), "n/a");
    EXPECT_EQ(Text(DST_CR), "n/a");
}

}  // namespace
}  // namespace jxrep::testing
