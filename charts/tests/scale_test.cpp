/*
 * Pins the chart scaling helpers to worked numbers: value-to-pixel conversion, bar lookup, number
 * masks, scale ends, and the record ranges a repository's tibs are given. The free functions are
 * called directly, while the fixtures build a repository first and let GetScaleMaxMin or
 * SetTibIndexes read it or write into it. The shared null value is per-thread state, so tests that
 * set it put it back to 0. Failures are expected as vb::Error carrying a number, a source and a
 * step text.
 */
#include "charts/chart_module/Scale.h"

#include <gtest/gtest.h>

#include <thread>

#include "ChartTestSupport.h"
#include "charts/chart_module/SharedNullValue.h"
#include "platform/vb/Error.h"

namespace jxcharts {
namespace {

using namespace jxrep;
using testing::ChartTest;

TEST(ChartScale, RatioPositionAndSpacing) {
    // Pixels per unit, (10 - 110) / (20 - 0) = -5; it is negative because pixel rows grow
    // downwards while values grow upwards.
    EXPECT_DOUBLE_EQ(GetScaleRatio(10, 110, 20, 0), -5);
    // An empty or reversed value range gives 0 instead of dividing by zero or flipping the scale.
    EXPECT_EQ(GetScaleRatio(10, 110, 5, 5), 0);
    EXPECT_EQ(GetScaleRatio(10, 110, 4, 5), 0);
    // ScaleMin on the bottom edge, ScaleMax on the top edge.
    const double ratio = GetScaleRatio(10, 110, 20, 0);
    // The position is bottom + (value - min) * ratio, so 20 lands on 110 + 20 * -5 = 10.
    EXPECT_DOUBLE_EQ(GetScalePosition(ratio, 0, 0, 110), 110);
    EXPECT_DOUBLE_EQ(GetScalePosition(ratio, 20, 0, 110), 10);
    // Five points leave four gaps, 100 / 4 = 25; a single point has no gap and gives 0.
    EXPECT_DOUBLE_EQ(GetPointSpacing(0, 100, 5), 25);
    EXPECT_EQ(GetPointSpacing(0, 100, 1), 0);
    // The margin of 5 comes off both sides, leaving 5 to 105 and a spacing of 25, so index 3 sits
    // at 5 + 2 * 25 = 55. A lone point stays at left plus margin, 20 + 5 = 25.
    EXPECT_FLOAT_EQ(GetIndexPosition(1, 5, 5, {0, 0, 110, 50}), 5);
    EXPECT_FLOAT_EQ(GetIndexPosition(5, 5, 5, {0, 0, 110, 50}), 105);
    EXPECT_FLOAT_EQ(GetIndexPosition(3, 5, 5, {0, 0, 110, 50}), 55);
    EXPECT_FLOAT_EQ(GetIndexPosition(1, 1, 5, {20, 0, 110, 50}), 25);
}

TEST(ChartScale, ScaleRatioOverflowIsReRaisedWithItsStepText) {
    try {
        // The difference 1e308 - (-1e308) is 2e308, above the largest double, so the step fails
        // before any division.
        GetScaleRatio(1e308, -1e308, 1, 0);
        FAIL();
    } catch (const vb::Error& e) {
        EXPECT_EQ(e.Number(), vb::err::Overflow);
        EXPECT_EQ(e.Source(), "ControlChart.GetScaleRatio");
        EXPECT_EQ(e.Description(), "An error occurred while calculating the scale ratio.\r\n6: Overflow");
    }
}

TEST(ChartScale, BarUnderAPosition) {
    struct Case {
        double pos;
        int32_t bar;
    };
    // Count 4 over a span of 8 starting at lo = 2 + 1.
    for (const Case& c : {Case{0, 1}, Case{1, 2}, Case{3, 2}, Case{5, 4}, Case{7.9, 5}, Case{-4, -1}})
        EXPECT_EQ(GetBarIndexAt(2, 1, 13, 2, 3 + c.pos, 4), c.bar) << c.pos;
    // The margins use up the whole width (lo = hi = 5), and a span of 0 answers 0.
    EXPECT_EQ(GetBarIndexAt(0, 5, 10, 5, 3, 4), 0);
    // 1e12 * 4 + 1 does not fit a 32-bit index, so the conversion raises an error.
    EXPECT_THROW(GetBarIndexAt(0, 0, 1, 0, 1e12, 4), vb::Error);
}

TEST(ChartScale, MidIndexAndItsOverflow) {
    // Computed as first + (last - first) / 2, here 1 + 4. The form shows in the reversed pair
    // below: 10 + (-9 / 2) = 6, where halving the sum would give 5.
    EXPECT_EQ(GetMidIndex(1, 10), 5);
    EXPECT_EQ(GetMidIndex(3, 8), 5);
    EXPECT_EQ(GetMidIndex(10, 1), 6);  // truncates towards zero
    try {
        // The difference of 4000000000 overflows 32 bits, although both ends and their middle fit.
        GetMidIndex(-2000000000, 2000000000);
        FAIL();
    } catch (const vb::Error& e) {
        EXPECT_EQ(e.Number(), vb::err::Overflow);
    }
}

// The width counts the decimal point: 6 with 2 decimals leaves three places before it, "##0.00".
// At width 3 no integer digit is left, and below decimals + 1, or with negative decimals, the mask
// is empty.
TEST(ChartScale, FormatStrings) {
    struct Case {
        int32_t width;
        int16_t decimals;
        const char* mask;
    };
    for (const Case& c :
         {Case{5, 0, "####0"}, Case{6, 2, "##0.00"}, Case{4, 2, "0.00"}, Case{3, 2, ".00"}, Case{2, 2, ""},
          Case{5, -1, ""}, Case{0, 0, ""}, Case{4, 1, "#0.0"}, Case{1, 0, "0"}})
        EXPECT_EQ(GetFormatString(c.width, c.decimals), c.mask) << c.width << "," << c.decimals;
}

TEST(ChartScale, ChartableFields) {
    // With all seven limit types blank even a numeric field is not chartable; one type that is not
    // blank is enough.
    auto limits = std::make_shared<jxChartLimits>();
    for (auto name : {&jxChartLimits::setUSLType, &jxChartLimits::setUCLType, &jxChartLimits::setUWLType,
                      &jxChartLimits::setTGTType, &jxChartLimits::setLWLType, &jxChartLimits::setLCLType,
                      &jxChartLimits::setLSLType})
        ((*limits).*name)(JXLT_BLANK);
    EXPECT_FALSE(IsChartable(jxNumeric, limits));
    limits->setTGTType(JXLT_FIXED);
    // Runs past both ends of the numeric types 4 to 7, so a shifted bound shows up at 3 or 8.
    for (int type = 0; type <= 8; ++type) {
        EXPECT_EQ(IsNumericField(type), type >= 4 && type <= 7) << type;
        EXPECT_EQ(IsChartable(type, limits), type >= 4 && type <= 7) << type;
    }
}

class ScaleEnds : public ChartTest {
protected:
    void SetUp() override {
        ChartTest::SetUp();
        field_ = repository_->Fields()->Add("X", jxNumeric, 8, 2);
        own_ = field_->Limits();
        // Blank types keep the limits out of the scale, so each test turns on just the ones it
        // needs.
        for (auto setType :
             {&jxChartLimits::setUSLType, &jxChartLimits::setUCLType, &jxChartLimits::setUWLType,
              &jxChartLimits::setTGTType, &jxChartLimits::setLWLType, &jxChartLimits::setLCLType,
              &jxChartLimits::setLSLType})
            ((*own_).*setType)(JXLT_BLANK);
        // GetScaleMaxMin compares the extras with this cached value, so it has to equal the
        // NullValue that the tests pass for "no extra".
        SetSharedNullValue(NullValue);
    }
    void TearDown() override {
        // The cached value outlives the fixture, and tests that follow on this thread would
        // otherwise see it.
        SetSharedNullValue(0);
        ChartTest::TearDown();
    }
    // Runs GetScaleMaxMin over data from 10 to 20 unless told otherwise, and turns its two output
    // arguments into a pair.
    std::pair<double, double> Ends(double extraHigh, double extraLow, double dataMax = 20,
                                   double dataMin = 10) {
        double max = 0, min = 0;
        GetScaleMaxMin(field_, own_, calc_, extraHigh, extraLow, dataMax, dataMin, max, min);
        return {max, min};
    }

    JxRepositoryPtr repository_ = std::make_shared<JxRepository>();
    jxDataFieldPtr field_;
    jxChartLimitsPtr own_;
    jxChartLimitsPtr calc_ = std::make_shared<jxChartLimits>();
};

TEST_F(ScaleEnds, DataOnlyAddsFivePercentEachSide) {
    // The span of 10 gives a padding of 0.5 on each side. Flat data has a span of 0, hence no
    // padding, and both ends stay at 7.
    auto [max, min] = Ends(NullValue, NullValue);
    EXPECT_DOUBLE_EQ(max, 20.5);
    EXPECT_DOUBLE_EQ(min, 9.5);
    auto [flatMax, flatMin] = Ends(NullValue, NullValue, 7, 7);
    EXPECT_EQ(flatMax, 7);
    EXPECT_EQ(flatMin, 7);
}

TEST_F(ScaleEnds, LimitsWidenAndFieldRangeClamps) {
    own_->setUSLType(JXLT_FIXED);
    own_->setUSL(30);
    own_->setLCLType(JXLT_CALCULATED);
    own_->setLCL(-100);  // a calculated limit takes the selection's value
    calc_->setLCL(5);
    // USL lifts the top to 30 and the calculated LCL lowers the bottom to 5; 5% of 25 is 1.25,
    // giving 31.25 and 3.75. The field's own LCL of -100 plays no part.
    auto [max, min] = Ends(NullValue, NullValue);
    EXPECT_DOUBLE_EQ(max, 31.25);
    EXPECT_DOUBLE_EQ(min, 3.75);

    field_->setMaximumValue(25);
    field_->setMinimumValue(8);
    // Clamping comes before padding: 25 and 8 span 17, so 0.85 is added outside the field's range.
    std::tie(max, min) = Ends(NullValue, NullValue);
    EXPECT_DOUBLE_EQ(max, 25.85);
    EXPECT_DOUBLE_EQ(min, 7.15);

    field_->setMinimumValue(0);  // one end 0: nothing is clamped
    std::tie(max, min) = Ends(NullValue, NullValue);
    EXPECT_DOUBLE_EQ(max, 31.25);
    EXPECT_DOUBLE_EQ(min, 3.75);
}

TEST_F(ScaleEnds, ExtrasCountUnlessTheyAreTheCachedNullValue) {
    // The extras become the ends 40 and 0, and 5% of 40 adds 2 on each side.
    auto [max, min] = Ends(40, 0);
    EXPECT_DOUBLE_EQ(max, 42);
    EXPECT_DOUBLE_EQ(min, -2);
    // Before any refresh the cached value is 0, so an extra of exactly 0 is ignored.
    SetSharedNullValue(0);
    // Only 40 counts now, so the ends are 40 and 10 and the padding is 1.5.
    std::tie(max, min) = Ends(40, 0);
    EXPECT_DOUBLE_EQ(max, 41.5);
    EXPECT_DOUBLE_EQ(min, 8.5);
}

TEST_F(ScaleEnds, CalculatedNullLimitPullsTheScaleDown) {
    own_->setLCLType(JXLT_CALCULATED);
    calc_->setLCL(NullValue);
    // A calculated limit is not tested against NullValue, so the huge negative number becomes the
    // bottom. The padding, 5% of that span, then also throws the top far above the data.
    auto [max, min] = Ends(NullValue, NullValue);
    EXPECT_LT(min, NullValue);
    EXPECT_GT(max, 1e98);
}

TEST_F(ScaleEnds, MissingLimitSetIsReRaisedWithTheLibrarySource) {
    double max = 0, min = 0;
    try {
        GetScaleMaxMin(field_, own_, nullptr, 0, 0, 1, 0, max, min);
        FAIL();
    } catch (const vb::Error& e) {
        EXPECT_EQ(e.Number(), vb::err::ObjectVariableNotSet);
        EXPECT_EQ(e.Source(), "JxCharts");
        // rfind with position 0 is a starts-with test; the wording after the error number is left
        // open.
        EXPECT_EQ(e.Description().rfind("An error occurred while calculating scale max and min.\r\n91: ", 0),
                  0u);
    }
}

TEST(ChartScale, NullValueIsPerThreadAndStartsAtZero) {
    SetSharedNullValue(NullValue);
    // Starts at 1 so that the 0 expected below can only have come from the new thread.
    double seen = 1;
    std::thread([&] { seen = SharedNullValue(); }).join();
    EXPECT_EQ(seen, 0);
    EXPECT_EQ(SharedNullValue(), NullValue);
    SetSharedNullValue(0);
}

class TibDefaults : public ChartTest {
protected:
    // Clears all four tibs, so whatever a test finds in them afterwards was set by the test or
    // filled in by SetTibIndexes.
    JxRepositoryPtr TenRecords(bool compare) {
        auto repository = WithValues({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
        for (int n = 1; n <= 4; ++n) SetTib(*repository, n, 0, 0);
        repository->setCompare(compare);
        return repository;
    }
};

TEST_F(TibDefaults, ByModeAndSelection) {
    using Range = std::pair<int32_t, int32_t>;
    // In compare mode tibs 3 and 4 share tib 2's range, or all records when it is blank, split at
    // the middle: 3 to 8 has its middle at 3 + 5 / 2 = 5, giving 3-5 and 6-8. Otherwise only the
    // selected tib 3 or 4 is filled, from tib 2 or from all records, and the other stays 0.
    struct Case {
        bool compare;
        int16_t selection;
        Range tib2Before;
        Range expected[4];
    };
    const Case cases[] = {
        {true, 2, {0, 0}, {{1, 10}, {0, 0}, {1, 5}, {6, 10}}},
        {true, 3, {3, 8}, {{1, 10}, {3, 8}, {3, 5}, {6, 8}}},
        {false, 3, {0, 0}, {{1, 10}, {0, 0}, {1, 10}, {0, 0}}},
        {false, 4, {2, 7}, {{1, 10}, {2, 7}, {0, 0}, {2, 7}}},
        {false, 2, {4, 0}, {{1, 10}, {4, 10}, {0, 0}, {0, 0}}},
        {false, 1, {0, 0}, {{1, 10}, {0, 0}, {0, 0}, {0, 0}}},
    };
    for (const Case& c : cases) {
        // SetTibIndexes writes into the repository, so each case needs a fresh one.
        auto repository = TenRecords(c.compare);
        SetTib(*repository, 2, c.tib2Before.first, c.tib2Before.second);
        SetTibIndexes(repository, c.selection);
        for (int n = 1; n <= 4; ++n)
            EXPECT_EQ(Tib(*repository, n), c.expected[n - 1])
                << "compare " << c.compare << " selection " << c.selection << " tib " << n;
    }
}

TEST_F(TibDefaults, SetEndsAreKeptAndAnEmptyRepositoryClearsAll) {
    auto repository = TenRecords(false);
    // Only the missing end is filled: 4 stays and the 0 becomes the last record, 10.
    SetTib(*repository, 1, 4, 0);
    SetTibIndexes(repository, 1);
    EXPECT_EQ(Tib(*repository, 1), std::make_pair(4, 10));

    auto empty = std::make_shared<JxRepository>();
    // Ranges set beforehand do not survive when there are no records to point at.
    for (int n = 1; n <= 4; ++n) SetTib(*empty, n, n, n + 3);
    SetTibIndexes(empty, 2);
    for (int n = 1; n <= 4; ++n) EXPECT_EQ(Tib(*empty, n), std::make_pair(0, 0));
}

TEST_F(TibDefaults, AFillMarksThatSelectionsStatisticsStale) {
    auto repository = TenRecords(false);
    auto statistics =
        repository->Fields()->Item(vb::Variant(1))->Selections()->Item(vb::Variant(3))->Statistics();
    // Cleared first, so that the flag found below was raised by the fill.
    statistics->setStatsInvalid(false);
    SetTibIndexes(repository, 3);
    EXPECT_TRUE(statistics->StatsInvalid());
}

TEST_F(TibDefaults, RepositoryFailuresComeBackWithTheStepText) {
    auto repository = TenRecords(false);
    // Without the tib collection the first access fails with error 91, which comes back under the
    // library's source.
    repository->setTibSelections(nullptr);
    try {
        SetTibIndexes(repository, 2);
        FAIL();
    } catch (const vb::Error& e) {
        EXPECT_EQ(e.Number(), vb::err::ObjectVariableNotSet);
        EXPECT_EQ(e.Source(), "JxCharts");
        EXPECT_EQ(e.Description().rfind("An error occurred setting the tib indexes.\r\n91: ", 0), 0u);
    }
}

}  // namespace
}  // namespace jxcharts
