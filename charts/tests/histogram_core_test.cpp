/*
 * Checks how histogram values are sorted into classes, how shares above and below limits and a
 * cursor are worked out, and how the hat chart places its boxes. Classing picks the number of bars
 * from the record count, spreads edges over the scale and counts values per class; the cursor
 * shares are then computed from those counts. Limit shares go back to the repository's values
 * instead and resolve each limit as fixed, calculated or blank. Rows, columns and classes are
 * numbered from 1.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "ChartTestSupport.h"
#include "charts/chart_module/Drawing.h"
#include "charts/hatchart/HatGeometry.h"
#include "charts/histogram/HistogramClasses.h"
#include "charts/histogram/HistogramShares.h"

namespace jxcharts {
namespace {

using namespace jxrep;
using testing::ChartTest;

// Rows and columns count from 1, and a later call for the same cell replaces its content, which
// the tests use to overwrite single rows.
void Put(JxRepository& repository, int32_t row, int32_t column, vb::Variant value, bool excluded = false) {
    DataValueType cell;
    cell.Value = std::move(value);
    cell.Excluded = excluded;
    repository.SetValue(row, column, cell);
}

// Gives a test a known start in which no limit applies, so just the ones it sets afterwards have
// an effect.
void BlankAllLimits(jxChartLimits& limits) {
    // The list holds pointers to the setters; they need the same signature for the loop to deduce
    // one type.
    for (auto set : {&jxChartLimits::setUSLType, &jxChartLimits::setUCLType, &jxChartLimits::setUWLType,
                     &jxChartLimits::setTGTType, &jxChartLimits::setLWLType, &jxChartLimits::setLCLType,
                     &jxChartLimits::setLSLType})
        (limits.*set)(JXLT_BLANK);
}

// Records times pooled members, or records alone without members, divided by ten: 40 rows with 5
// members give 20. Halves go to the even number, so 155 and 165 both give 16 while 175 gives 18.
// The result is then held between 15 and 30.
TEST(HistogramClassCount, ATenthOfTheRowsWithinFifteenToThirty) {
    struct Case {
        int32_t records, popVars;
        int16_t classes;
    };
    for (const Case& c : {Case{100, 0, 15}, Case{155, 0, 16}, Case{165, 0, 16}, Case{175, 0, 18},
                          Case{250, 0, 25}, Case{400, 0, 30}, Case{40, 5, 20}, Case{0, 0, 15}}) {
        SCOPED_TRACE(c.records);
        EXPECT_EQ(ClassCountFor(c.records, c.popVars), c.classes);
    }
}

// Values outside the scale are kept and counted in the end classes. Text that reads as a number
// counts too, while "abc" and blank rows are left out.
TEST_F(ChartTest, ValuesOnEdgesBeyondTheScaleAndNonNumbersAreClassedAsTheBarsCountThem) {
    // 100 records give 15 classes; over 0..15 class t runs from t - 1 up to and including t.
    auto repository = WithValues(std::vector<std::optional<double>>(100));
    Put(*repository, 1, 1, vb::Variant(2.0));  // edge 3: class 2
    Put(*repository, 2, 1, vb::Variant(0.0));  // the scale minimum: class 1
    Put(*repository, 3, 1, vb::Variant(-4.0));
    Put(*repository, 4, 1, vb::Variant(40.0));  // above the maximum: top class
    Put(*repository, 5, 1, vb::Variant(15.0));
    Put(*repository, 6, 1, vb::Variant(7.5), true);  // excluded, still counted
    Put(*repository, 7, 1, vb::Variant("abc"));
    Put(*repository, 8, 1, vb::Variant("9.5"));
    HistogramClasses classes;
    ASSERT_TRUE(ClassValues(*repository, {1, 2}, {}, 0, 15, classes));
    EXPECT_EQ(classes.BarCount, 15);
    // Slot 0 is unused so that class t can be read at index t. Fifteen classes have sixteen edges,
    // in slots 1 to 16.
    ASSERT_EQ(classes.BarEdges.size(), 17u);
    EXPECT_EQ(classes.BarEdges[1], 0);
    EXPECT_EQ(classes.BarEdges[16], 15);
    std::vector<double> expected(17, 0);
    // Class 1 holds 0 and -4, class 15 holds 40 and 15, and 7.5 and 9.5 fall in classes 8 and 10.
    expected[2] = 1, expected[1] = 2, expected[15] = 2, expected[8] = 1, expected[10] = 1;
    EXPECT_EQ(classes.PrimaryFrequencies, expected);
    EXPECT_EQ(classes.SecondaryFrequencies, std::vector<double>(17, 0));
    EXPECT_EQ(classes.MaxFrequency, 2);
    EXPECT_EQ(classes.PrimaryTotal(), 7);
}

// 220 records give 22 classes of width 1, so value v lands in class v. 220 is ten full cycles of
// 21 plus 10, so the values 1 to 10 occur 11 times, 11 to 21 occur 10 times, and class 22 stays
// empty.
TEST_F(ChartTest, TwentyTwoClassesOfValuesCyclingOneToTwentyOne) {
    std::vector<std::optional<double>> values;
    for (int i = 0; i < 220; ++i) values.emplace_back(i % 21 + 1);
    auto repository = WithValues(values);
    HistogramClasses classes;
    ASSERT_TRUE(ClassValues(*repository, {1, 2}, {}, 0, 22, classes));
    ASSERT_EQ(classes.BarCount, 22);
    for (int t = 1; t <= 22; ++t)
        EXPECT_EQ(classes.PrimaryFrequencies[t], t <= 10 ? 11 : t <= 21 ? 10 : 0) << t;
    EXPECT_EQ(classes.MaxFrequency, 11);
    double above = -1, below = -1;
    // The cursor's own class counts as above: classes 11 to 21 hold 110 of the 220 values and
    // classes 1 to 10 the other 110.
    CalculateCursorShares(classes, 11, above, below);
    EXPECT_EQ(above, 50.0);
    EXPECT_EQ(below, 50.0);
}

// The members are named by column number, V2 to V6, since the pooled field itself is column 1.
// Forty rows of five columns make 200 values, all of them equal and so in one class.
TEST_F(ChartTest, APooledFieldCountsEveryColumnOfItsMembers) {
    auto repository = std::make_shared<JxRepository>();
    repository->Fields()->Add("Avg", jxAverage, 8, 2);
    for (const char* name : {"A", "B", "C", "D", "E"}) repository->Fields()->Add(name, jxNumeric, 8, 2);
    for (int32_t row = 1; row <= 40; ++row)
        for (int32_t column = 2; column <= 6; ++column) Put(*repository, row, column, vb::Variant(5.0));
    jxDataField& pooled = *repository->Fields()->Item(vb::Variant(1));
    for (const char* member : {"V2", "V3", "V4", "V5", "V6"}) pooled.PopVars()->Add(vb::Variant(member));
    HistogramClasses classes;
    ASSERT_TRUE(ClassValues(*repository, {1, 2}, {}, 0, 10, classes));
    EXPECT_EQ(classes.BarCount, 20);
    EXPECT_EQ(classes.MaxFrequency, 200);
}

// The second field gets no scale of its own. Its values of 100 and -100 lie far outside 0 to 15
// and are counted in the top and bottom class, 30 each.
TEST_F(ChartTest, DoubleModeClassesTheSecondFieldOnTheFirstFieldsEdges) {
    auto repository = WithValues(std::vector<std::optional<double>>(100, 1.0));
    repository->Clear();
    repository->Fields()->Add("X", jxNumeric, 8, 2);
    repository->Fields()->Add("Y", jxNumeric, 8, 2);
    for (int32_t row = 1; row <= 100; ++row) {
        Put(*repository, row, 1, vb::Variant(1.0));
        if (row <= 60) Put(*repository, row, 2, vb::Variant(row <= 30 ? 100.0 : -100.0));
    }
    // The second number in each pair passed to ClassValues is the one SetTib takes, so this sets
    // the row range 1 to 60 for field 2 alone.
    SetTib(*repository, 4, 1, 60);
    HistogramClasses classes;
    ASSERT_TRUE(ClassValues(*repository, {1, 2}, {2, 4}, 0, 15, classes));
    EXPECT_EQ(classes.PrimaryFrequencies[1], 100);
    EXPECT_EQ(classes.SecondaryFrequencies[1], 30);
    EXPECT_EQ(classes.SecondaryFrequencies[15], 30);
    EXPECT_EQ(classes.MaxFrequency, 100);
}

// A range with a zero at either end is unset. In that case, as with an empty repository, the
// function returns false before it touches the result, so a chart can go on showing its last bars.
TEST_F(ChartTest, NoRecordsOrAnUnsetRangeKeepThePreviousClasses) {
    auto repository = WithValues({1, 2, 3});
    HistogramClasses classes;
    ASSERT_TRUE(ClassValues(*repository, {1, 2}, {}, 0, 4, classes));
    const HistogramClasses before = classes;
    SetTib(*repository, 3, 0, 3);
    // The failing calls ask for a scale up to 40 instead of 4, so edges written in spite of the
    // failure would differ from the saved ones.
    EXPECT_FALSE(ClassValues(*repository, {1, 3}, {}, 0, 40, classes));
    SetTib(*repository, 3, 1, 0);
    EXPECT_FALSE(ClassValues(*repository, {1, 3}, {}, 0, 40, classes));
    auto empty = std::make_shared<JxRepository>();
    empty->Fields()->Add("X", jxNumeric, 8, 2);
    EXPECT_FALSE(ClassValues(*empty, {1, 2}, {}, 0, 40, classes));
    EXPECT_EQ(classes.BarEdges, before.BarEdges);
    EXPECT_EQ(classes.PrimaryFrequencies, before.PrimaryFrequencies);
}

// Classing on edges that never fall finds each value the class the walk down the edges finds,
// for values on the edges, beyond the scale, not numbers, and for scales of every kind.
TEST(HistogramClassValues, EveryValueFallsInTheClassTheEdgesGiveIt) {
    struct Scale {
        const char* name;
        int16_t bars;
        double min, max;
    };
    // The hard cases are a scale so narrow that neighbouring edges nearly meet, one where they all
    // coincide, and very large or tiny numbers, where computing a class by division alone could
    // miss by one.
    const Scale scales[] = {
        {"plain", 15, 0, 30},   {"uneven width", 17, -3.3, 71.9}, {"narrow", 30, 25.0, 25.0000001},
        {"no width", 15, 4, 4}, {"huge", 20, -1e300, 1e300},      {"tiny values", 16, 1e-300, 3e-300},
    };
    // The fixed seed makes each run use the same values.
    std::mt19937 random(95);
    for (const Scale& scale : scales) {
        SCOPED_TRACE(scale.name);
        HistogramClasses classes;
        // This first call has no values and serves to obtain the edges, from which the test values
        // are then made. The second call uses the same scale, so the edges stay the same.
        ClassGivenValues({}, scale.bars, scale.min, scale.max, classes);
        std::vector<double> values = {std::nan(""), HUGE_VAL, -HUGE_VAL, scale.min, scale.max, -0.0};
        for (int16_t t = 1; t <= scale.bars + 1; ++t) {
            const double edge = classes.BarEdges[t];
            // Each edge is tried together with the nearest double on either side, where a rounding
            // error would first put a value in the wrong class.
            values.insert(values.end(),
                          {edge, std::nextafter(edge, HUGE_VAL), std::nextafter(edge, -HUGE_VAL)});
        }
        std::uniform_real_distribution<double> within(scale.min, scale.max);
        for (int i = 0; i < 2000; ++i) values.push_back(within(random));
        std::vector<double> expected(static_cast<size_t>(scale.bars) + 2, 0.0);
        // ClassOf gives the reference answer for one value at a time; the counts built from it
        // must match the bulk result exactly.
        for (double x : values) ++expected[static_cast<size_t>(ClassOf(classes.BarEdges, scale.bars, x))];
        ClassGivenValues(values, scale.bars, scale.min, scale.max, classes);
        EXPECT_EQ(classes.PrimaryFrequencies, expected);
    }
}

// 6.25 is exact in binary, so it is a true half: rounding to even would give 6.2 where 6.3 is
// wanted.
TEST(HistogramShares, RoundedToOneDecimalHalvesAwayFromZero) {
    EXPECT_EQ(RoundShare(6.25), 6.3);
    EXPECT_EQ(RoundShare(93.75), 93.8);
    EXPECT_EQ(RoundShare(100.0 / 3), 33.3);
    EXPECT_EQ(RoundShare(200.0 / 3), 66.7);
}

class LimitSharesTest : public ChartTest {
protected:
    // Builds a fresh repository, blanks the limits, lets the test set its own, then calculates.
    // Calculated limits have to be put in calc_ before the call. The limits argument is a plain
    // function pointer, so a lambda passed here cannot capture anything.
    LimitShares Shares(const std::vector<std::optional<double>>& values,
                       void (*limits)(jxChartLimits&) = nullptr) {
        repository_ = WithValues(values);
        jxChartLimits& own = *repository_->Fields()->Item(vb::Variant(1))->Limits();
        BlankAllLimits(own);
        if (limits) limits(own);
        LimitShares shares;
        CalculateLimitShares(*repository_, 1, own, calc_, shares, count_);
        return shares;
    }
    JxRepositoryPtr repository_;
    jxChartLimits calc_;
    // Starts at -1, which no count can be, so a calculation that never wrote it would show.
    int32_t count_ = -1;
};

// Only 4 is above a limit of 3, giving 1 of 4 or 25 %; the 3 itself belongs to the share below. A
// blank limit reports 0 above and 100 below.
TEST_F(LimitSharesTest, AValueOnTheLimitIsNotAbove) {
    const LimitShares s = Shares({1, 2, 3, 4}, [](jxChartLimits& l) {
        l.setUSLType(JXLT_FIXED);
        l.setUSL(3);
    });
    EXPECT_EQ(s.AboveOf(LimitName::USL), 25.0);
    EXPECT_EQ(s.BelowOf(LimitName::USL), 75.0);
    EXPECT_EQ(s.AboveOf(LimitName::LSL), 0.0);  // blank
    EXPECT_EQ(s.BelowOf(LimitName::LSL), 100.0);
    EXPECT_EQ(count_, 4);
}

// 1 of 16 is 6.25 % and 15 of 16 is 93.75 %. Each share is rounded by itself, so the two add up to
// 100.1; do not derive one from the other.
TEST_F(LimitSharesTest, OneInSixteenAboveAFixedControlLimit) {
    std::vector<std::optional<double>> values(15, 1.0);
    values.emplace_back(9.0);
    const LimitShares s = Shares(values, [](jxChartLimits& l) {
        l.setUCLType(JXLT_FIXED);
        l.setUCL(5);
    });
    EXPECT_EQ(s.AboveOf(LimitName::UCL), 6.3);
    EXPECT_EQ(s.BelowOf(LimitName::UCL), 93.8);
}

// The limit's type sends the lookup to calc_, where 2.5 leaves one value of three above.
TEST_F(LimitSharesTest, ACalculatedLimitComesFromTheSelection) {
    calc_.setLCL(2.5);
    const LimitShares s = Shares({1, 2, 3}, [](jxChartLimits& l) { l.setLCLType(JXLT_CALCULATED); });
    EXPECT_EQ(s.AboveOf(LimitName::LCL), 33.3);
    EXPECT_EQ(s.BelowOf(LimitName::LCL), 66.7);
}

// With nothing to divide by, both shares stay 0. This differs from a blank limit over real values,
// whose share below is 100.
TEST_F(LimitSharesTest, NoNumericValueLeavesEveryShareZero) {
    const LimitShares s = Shares({std::nullopt, std::nullopt});
    for (LimitName name : kAllLimits) {
        EXPECT_EQ(s.AboveOf(name), 0.0);
        EXPECT_EQ(s.BelowOf(name), 0.0);
    }
    EXPECT_EQ(count_, 0);
}

// "Vx" has no number after the V, which raises a type mismatch. The error is passed on under its
// own number 13, with a new source and a heading placed before the original text.
TEST_F(LimitSharesTest, AMemberWithoutAColumnNumberFailsWithTheStatisticsText) {
    repository_ = WithValues({1, 2});
    repository_->Fields()->Item(vb::Variant(1))->PopVars()->Add(vb::Variant("Vx"));
    LimitShares shares;
    // A leftover share is planted here to show that the result is cleared even when the
    // calculation fails.
    shares.Above[0] = 50;
    try {
        CalculateLimitShares(*repository_, 1, calc_, calc_, shares, count_);
        FAIL();
    } catch (const vb::Error& e) {
        EXPECT_EQ(e.Number(), vb::err::TypeMismatch);
        EXPECT_EQ(e.Source(), "JxCharts.Histogram");
        EXPECT_EQ(e.Description(), "An error occurred while calculating histogram statistics.\r\n13: " +
                                       vb::Error(vb::err::TypeMismatch).Description());
    }
    EXPECT_EQ(shares.Above[0], 0.0);
}

TEST(HistogramCursorShares, DivideByTheValuesTheBarsCounted) {
    // Bars counted over another range than the one the limit shares used: still at most 100 %.
    HistogramClasses classes;
    classes.BarCount = 15;
    classes.PrimaryFrequencies.assign(17, 0);
    classes.PrimaryFrequencies[1] = 6;
    classes.PrimaryFrequencies[3] = 4;
    double above = 0, below = 0;
    // Ten values were counted. From class 1 on that is all of them, 100 %; from class 2 on it is
    // the 4 in class 3, 40 %, with the 6 in class 1 below.
    CalculateCursorShares(classes, 1, above, below);
    EXPECT_EQ(above, 100.0);
    EXPECT_EQ(below, 0.0);
    CalculateCursorShares(classes, 2, above, below);
    EXPECT_EQ(above, 40.0);
    EXPECT_EQ(below, 60.0);
    classes.PrimaryFrequencies.assign(17, 0);
    // With no values counted, both results must still be written as 0, not left at the 7 they
    // held.
    above = below = 7;
    CalculateCursorShares(classes, 2, above, below);
    EXPECT_EQ(above, 0.0);
    EXPECT_EQ(below, 0.0);
}

class HatGeometryTest : public ChartTest {
protected:
    // The base set-up runs first. A font height of 14 makes each character 7 pixels wide, on which
    // the expected box sizes and plot margins rest.
    void SetUp() override {
        ChartTest::SetUp();
        Font font;
        font.Height = 14;
        surface_.SelectFont(font);
    }
    RecordingSurface surface_{metrics_, {400, 300}};
};

TEST_F(HatGeometryTest, PlotRectangleScalesAndClampedCentres) {
    const Rect plot = HatPlotRectangle(surface_, {0, 0, 400, 300}, 5);
    EXPECT_EQ(plot, (Rect{47, 14, 393, 267}));
    const HatScale scale(plot);
    EXPECT_DOUBLE_EQ(scale.X(-2.1), 47);
    EXPECT_DOUBLE_EQ(scale.X(2.1), 393);
    EXPECT_DOUBLE_EQ(scale.Y(2.1), 14);
    EXPECT_DOUBLE_EQ(scale.Y(-0.03), 267);
    const Size box = HatBoxSize(surface_, 4);
    EXPECT_EQ(box, (Size{28, 14}));  // " v4 "
    double px = 0, py = 0;
    // Zero is the middle of 47 to 393, which is 220. For y = 1 the way down from the top is 1.1 /
    // 2.13 of 253 pixels, about 130.7, which puts the centre at 145 after rounding.
    HatBoxCentre(scale, plot, box, 0, 1, px, py);
    EXPECT_EQ(ToPixel(px), 220);
    EXPECT_EQ(ToPixel(py), 145);
    // A point beyond the scale is pulled back until its whole box is inside the plot, half a box
    // from the edge: 14 across and 7 down.
    HatBoxCentre(scale, plot, box, -3, 3, px, py);
    EXPECT_DOUBLE_EQ(px, 47 + 14);
    EXPECT_DOUBLE_EQ(py, 14 + 7);
    HatBoxCentre(scale, plot, box, -2.1, -0.03, px, py);  // on the edges: not moved
    EXPECT_DOUBLE_EQ(px, 47);
    EXPECT_DOUBLE_EQ(py, 267);
    HatBoxCentre(scale, plot, box, 9, -1, px, py);
    EXPECT_DOUBLE_EQ(px, 393 - 14);
    EXPECT_DOUBLE_EQ(py, 267 - 7);
}

// The expected figures follow 2 / (4 + |x|), so the sign of x makes no difference: -0.5 gives 2 /
// 4.5.
TEST(HatCurve, FallsFromOneHalfAtTheCentre) {
    EXPECT_DOUBLE_EQ(HatCurve(0), 0.5);
    EXPECT_DOUBLE_EQ(HatCurve(-0.5), 2 / 4.5);
    EXPECT_DOUBLE_EQ(HatCurve(2.1), 2 / 6.1);
}

}  // namespace
}  // namespace jxcharts
