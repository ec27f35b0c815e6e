/*
 * Checks the basic statistics, the counts against fixed limits, the result blocks made from those
 * counts, and the reading of report types. Most expected values are small enough to work out by
 * hand. The block tests feed CountFixedLimits or empty counts into ObservedBlocks together with
 * the same limits, because the limits decide which blocks appear.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/vb/Error.h"
#include "repository/stats/BasicStatistics.h"

namespace {

using namespace jxrep::stats;

TEST(CalcBasicStatistics, TextCellsCountInNButNotInTheSum) {
    // Cells "5", "abc", "7" (the blank one is not passed): three non-blank, two numeric.
    const std::vector<double> numbers = {5, 7};
    // The cell count is passed separately from the numbers, so the average is 12 / 3 = 4 and not
    // 12 / 2 = 6.
    BasicStatistics b = CalcBasicStatistics(numbers, 3);
    EXPECT_EQ(b.NumPoints, 3);
    EXPECT_EQ(b.Sum, 12);
    EXPECT_EQ(b.Average, 4);
    EXPECT_EQ(b.MaxValue, 7);
    EXPECT_EQ(b.MinValue, 5);
}

// Zero cells and cells without numbers differ: with no cells the sum and average have no value,
// while two text cells give a sum and average of 0. The extremes have no value in both cases.
TEST(CalcBasicStatistics, NoCellsOrNoNumbers) {
    BasicStatistics none = CalcBasicStatistics({}, 0);
    EXPECT_EQ(none.NumPoints, 0);
    EXPECT_EQ(none.Sum, kNoValue);
    EXPECT_EQ(none.Average, kNoValue);
    EXPECT_EQ(none.MaxValue, kNoValue);
    EXPECT_EQ(none.MinValue, kNoValue);

    BasicStatistics textOnly = CalcBasicStatistics({}, 2);
    EXPECT_EQ(textOnly.NumPoints, 2);
    EXPECT_EQ(textOnly.Sum, 0);
    EXPECT_EQ(textOnly.Average, 0);
    EXPECT_EQ(textOnly.MaxValue, kNoValue);
    EXPECT_EQ(textOnly.MinValue, kNoValue);
}

TEST(CalcBasicStatistics, NegativeValuesAndSingleValue) {
    // With all numbers below zero, a maximum that started from 0 would be wrong.
    const std::vector<double> numbers = {-3, -1.5, -8};
    BasicStatistics b = CalcBasicStatistics(numbers, 3);
    EXPECT_EQ(b.MaxValue, -1.5);
    EXPECT_EQ(b.MinValue, -8);
    EXPECT_DOUBLE_EQ(b.Average, -12.5 / 3);
    const std::vector<double> one = {2.5};
    EXPECT_EQ(CalcBasicStatistics(one, 1).MaxValue, 2.5);
    EXPECT_EQ(CalcBasicStatistics(one, 1).MinValue, 2.5);
}

// Comparisons are strict, so a number on a limit is on neither side of it. Above UWL = 8 lie 9, 10
// and 12. Around TGT = 6 the counts 5, 3 and 1 add up to all nine numbers.
TEST(CountFixedLimits, ExactComparisonsWithEachFixedLimit) {
    const std::vector<double> numbers = {1, 4, 5, 6, 7, 8, 9, 10, 12};
    FixedLimits limits{.USL = 10, .UCL = 9, .UWL = 8, .TGT = 6, .LWL = 4, .LCL = 2, .LSL = 1};
    FixedLimitCounts c = CountFixedLimits(numbers, limits);
    EXPECT_EQ(c.AboveUSL, 1);  // 12; 10 lies on the limit
    EXPECT_EQ(c.BelowLSL, 0);  // 1 lies on the limit
    EXPECT_EQ(c.BeyondSpec, 1);
    EXPECT_EQ(c.AboveUCL, 2);
    EXPECT_EQ(c.BelowLCL, 1);
    EXPECT_EQ(c.AboveUWL, 3);
    EXPECT_EQ(c.BelowLWL, 1);
    EXPECT_EQ(c.AboveTGT, 5);
    EXPECT_EQ(c.BelowTGT, 3);
    EXPECT_EQ(c.OnTGT, 1);
}

TEST(CountFixedLimits, OnlyFixedSidesCount) {
    const std::vector<double> numbers = {1, 2, 9};
    FixedLimitCounts c = CountFixedLimits(numbers, {.USL = 8});
    EXPECT_EQ(c.BeyondSpec, 1);
    EXPECT_EQ(c.AboveUSL, 1);
    EXPECT_EQ(c.BelowLSL, 0);
    // Limits left out of the initializer are empty optionals, and their counts must stay 0.
    EXPECT_EQ(c.AboveTGT + c.BelowTGT + c.OnTGT + c.AboveUCL + c.BelowLCL, 0);
}

TEST(ObservedBlocks, StoredOrderAndOnlyFixedLimits) {
    // Against USL = 8 only 9 is above; against TGT = 2 the numbers 9, 1 and 2 fall above, below
    // and on it, one each.
    const std::vector<double> numbers = {1, 2, 9};
    FixedLimits limits{.USL = 8, .TGT = 2};
    std::vector<ObservedResult> blocks = ObservedBlocks(CountFixedLimits(numbers, limits), limits, 3);
    const ObservedBlock order[] = {ObservedBlock::BeyondSpec, ObservedBlock::AboveUSL,
                                   ObservedBlock::AboveTGT, ObservedBlock::BelowTGT, ObservedBlock::OnTGT};
    // Has to stop the test on a mismatch, since the loop below indexes `order` by the size of
    // `blocks`.
    ASSERT_EQ(blocks.size(), std::size(order));
    for (size_t i = 0; i < blocks.size(); ++i) EXPECT_EQ(blocks[i].Block, order[i]) << i;
    EXPECT_EQ(blocks[0].Fraction.Count, 1);
    EXPECT_DOUBLE_EQ(blocks[0].Fraction.Percent, 100.0 / 3);
    EXPECT_DOUBLE_EQ(blocks[0].Fraction.Ppm, 1e6 / 3);
    EXPECT_EQ(blocks[4].Fraction.Count, 1);  // on TGT
}

TEST(ObservedBlocks, EveryBlockWhenAllLimitsFixed) {
    FixedLimits limits{.USL = 10, .UCL = 9, .UWL = 8, .TGT = 6, .LWL = 4, .LCL = 2, .LSL = 1};
    // Default counts show that a block depends on its limit being fixed and not on a count above
    // zero.
    std::vector<ObservedResult> blocks = ObservedBlocks(FixedLimitCounts{}, limits, 5);
    ASSERT_EQ(blocks.size(), 10u);
    EXPECT_EQ(blocks.back().Block, ObservedBlock::BelowLSL);
    for (const ObservedResult& r : blocks) EXPECT_EQ(r.Fraction.Ppm, 0);
}

TEST(ObservedAttribute, AverageAsPercentOfSample) {
    // 2 of 5 is 40 percent, or 400000 parts per million.
    AttributeFraction f = ObservedAttribute(2, 5);
    EXPECT_EQ(f.Percent, 40);
    EXPECT_EQ(f.Ppm, 400000);
}

TEST(ReportTypes, ClassesAndSampleNumbers) {
    struct Case {
        const char* type;
        bool variable;
        bool vType;
        bool vtType;
    };
    const Case cases[] = {
        {"V", true, true, false},  {"VT", true, true, true},    {"vt", true, true, true},
        {"A", true, false, false}, {" a ", true, false, false}, {"A5", false, false, false},
        {"", false, false, false}, {"T", false, false, false},  {"V5", true, true, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsVariableClass(c.type), c.variable) << c.type;
        EXPECT_EQ(IsVType(c.type), c.vType) << c.type;
        EXPECT_EQ(IsVTType(c.type), c.vtType) << c.type;
    }
    struct Sample {
        const char* type;
        int16_t n;
    };
    // Halves round to the even number: 2.5 gives 2 and 3.5 gives 4. Text without a number reads as
    // 0.
    const Sample samples[] = {{"A10", 10}, {"A1", 1},   {"A3", 3},   {"", 0},
                              {"A0", 0},   {"A2.5", 2}, {"A3.5", 4}, {"Ax", 0}};
    for (const Sample& s : samples) EXPECT_EQ(AttributeSampleNumber(s.type), s.n) << s.type;
    // 40000 is beyond 32767, the largest 16-bit integer.
    EXPECT_THROW(AttributeSampleNumber("A40000"), vb::Error);
}

}  // namespace
