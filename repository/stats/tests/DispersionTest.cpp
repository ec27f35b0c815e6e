/*
 * Checks the measures of spread and the column helpers against small inputs worked out by hand.
 * The cases dwell on what counts as missing: a gap inside a column, a row without numbers, a range
 * too short for a window. Depending on the function, a result that cannot be formed is kNoValue,
 * an empty optional or a raised vb::Error, and the tests pin down which.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "platform/vb/Error.h"
#include "repository/stats/Dispersion.h"

namespace {

using namespace jxrep::stats;

TEST(GetPopulationSD, DivisorIsNMinusOne) {
    const std::vector<double> numbers = {2, 4, 4, 4, 5, 5, 7, 9};
    // The squared distances from 5 add up to 32 and there are 8 numbers, hence 32 / 7.
    EXPECT_DOUBLE_EQ(GetPopulationSD(numbers, 5), std::sqrt(32.0 / 7));
    // The third argument multiplies the variance under the root, so 4 doubles the result.
    EXPECT_DOUBLE_EQ(GetPopulationSD(numbers, 5, 4), 2 * std::sqrt(32.0 / 7));
    // Around a given average, not the numbers' own mean.
    const std::vector<double> pair = {1, 3};
    // About 0 the squares are 1 + 9 = 10 over a divisor of 1; about the pair's own mean the result
    // would be sqrt(2).
    EXPECT_DOUBLE_EQ(GetPopulationSD(pair, 0), std::sqrt(10.0));
}

// One number leaves a divisor of zero, so it gives no value, just as no numbers or a missing
// average do. A negative factor raises an error instead.
TEST(GetPopulationSD, NoValueCases) {
    const std::vector<double> one = {5};
    const std::vector<double> two = {5, 6};
    EXPECT_EQ(GetPopulationSD(one, 5), kNoValue);
    EXPECT_EQ(GetPopulationSD({}, 5), kNoValue);
    EXPECT_EQ(GetPopulationSD(two, kNoValue), kNoValue);
    EXPECT_THROW(GetPopulationSD(two, 5.5, -1), vb::Error);
}

// The running deviation against a pass about the average, for numbers with a large offset and a
// small spread, added in parts of any size.
TEST(RunningDeviation, AgreesWithAPassAboutTheAverage) {
    struct Case {
        const char* name;
        double offset;
        double spread;
    };
    const Case cases[] = {
        {"1e6 + 1e-3 noise", 1e6, 1e-3},
        {"1e9 +- 1", 1e9, 1},
        {"-5e12 + 0.01 noise", -5e12, 0.01},
        {"7.9e18 + 1e6 noise", 7.914257540785e18, 1e6},
        {"no offset", 0, 3},
    };
    for (const Case& c : cases) {
        // The fixed seed gives each case the same noise, so a failure can be repeated.
        std::mt19937_64 random(7);
        std::normal_distribution<double> noise;
        std::vector<double> numbers(200000);
        for (double& x : numbers) x = c.offset + c.spread * noise(random);
        double sum = 0;
        for (double x : numbers) sum += x;
        const double average = sum / static_cast<double>(numbers.size());
        // The reference needs the finished average first, then a second pass over the numbers;
        // RunningDeviation must match it without seeing the average until the end.
        double twoPasses = 0;
        for (double x : numbers) twoPasses += (x - average) * (x - average);
        // All at once, one by one, and in parts of 977, which leave a shorter last part of 692.
        // The min below keeps subspan from reaching past the end.
        for (const size_t part : {numbers.size(), size_t{1}, size_t{977}}) {
            RunningDeviation deviation;
            for (size_t at = 0; at < numbers.size(); at += part)
                deviation.Add(
                    std::span<const double>(numbers).subspan(at, std::min(part, numbers.size() - at)));
            EXPECT_EQ(deviation.count, static_cast<int64_t>(numbers.size()));
            // The tolerance is relative, because the sums of squares differ by many orders of
            // magnitude between the cases.
            EXPECT_NEAR(deviation.SquaresAbout(average), twoPasses, 1e-12 * twoPasses)
                << c.name << ", parts of " << part;
        }
    }
}

TEST(AvgMovingRange, GapsJoinTheirNeighbours) {
    struct Case {
        std::vector<double> column;
        std::optional<double> range;
    };
    // A gap is dropped and its neighbours are compared with each other: 5, gap, 8, 6 gives the
    // ranges 3 and 2, average 2.5. Fewer than two numbers leave no range at all.
    const Case cases[] = {
        {{5, kGap, 8, 6}, 2.5},  {{kGap, 5, 8}, 3},   {{1, 2, 4, 7}, 2},
        {{5, 1, kGap, kGap}, 4}, {{5}, std::nullopt}, {{kGap, 3, kGap}, std::nullopt},
        {{}, std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(AvgMovingRange(c.column), c.range) << c.column.size();
}

TEST(AvgSubgroupRange, RowsWithoutNumbersAreSkipped) {
    // Rows (1, 4), (7, blank), (blank, blank).
    const std::vector<double> cells = {1, 4, 7, kGap, kGap, kGap};
    // The second argument is the row width. Row (1, 4) has range 3, the single 7 has range 0 and
    // still counts, and the blank row does not: 3 / 2 = 1.5.
    EXPECT_EQ(AvgSubgroupRange(cells, 2), 1.5);
    const std::vector<double> three = {3, 9, 6, 1, 1, 2};
    EXPECT_EQ(AvgSubgroupRange(three, 3), 3.5);
    const std::vector<double> blanks = {kGap, kGap};
    EXPECT_EQ(AvgSubgroupRange(blanks, 2), std::nullopt);
}

TEST(HighLowWindowSize, FifthOfTheRowsWithinBounds) {
    struct Case {
        int32_t start, end, w;
    };
    // A fifth of the rows, rounded, is kept between 10 and 100 and then cut to the end row. 1..63
    // gives 12.6, so 13; 3..8 gives 8, the end row and not the row count of 6.
    const Case cases[] = {
        {1, 20, 10}, {1, 6, 6},   {500, 1000, 100}, {3, 8, 8},        {1, 100, 20},
        {1, 62, 12}, {1, 63, 13}, {1, 1000, 100},   {1, 163837, 100},
    };
    for (const Case& c : cases) EXPECT_EQ(HighLowWindowSize(c.start, c.end), c.w) << c.start << ".." << c.end;
    try {
        // 163838 / 5 rounds to 32768, one more than a 16-bit integer holds. The overflow comes
        // before the cap of 100 can apply, while 163837 still rounds to 32767.
        HighLowWindowSize(1, 163838);
        ADD_FAILURE();
    } catch (const vb::Error& e) {
        EXPECT_EQ(e.Number(), vb::err::Overflow);
    }
}

TEST(GetHighLowAvg, WindowsOverTheRange) {
    std::vector<double> rows;
    for (int i = 1; i <= 20; ++i) rows.push_back(i);
    HighLowAvg r = GetHighLowAvg(rows, 1, 20);
    EXPECT_EQ(r.High, 15.5);  // rows 11..20
    EXPECT_EQ(r.Low, 5.5);    // rows 1..10

    const std::vector<double> six = {1, 2, 3, 4, 5, 9};
    // Six rows give a window of six, so there is a single window and both averages are 24 / 6.
    HighLowAvg one = GetHighLowAvg(six, 1, 6);
    EXPECT_EQ(one.High, 4);
    EXPECT_EQ(one.Low, 4);

    // Rows 3 to 8: the window of 8 rows is wider than the range, so there is none.
    HighLowAvg none = GetHighLowAvg(six, 3, 8);
    EXPECT_EQ(none.High, kNoValue);
    EXPECT_EQ(none.Low, kNoValue);
}

TEST(GetHighLowAvg, GapsAreLeftOutOfAWindow) {
    std::vector<double> rows(10, kGap);
    rows[0] = 4;
    rows[9] = 8;
    HighLowAvg r = GetHighLowAvg(rows, 1, 10);
    // The one window of ten rows holds two numbers, and the divisor is 2, not 10.
    EXPECT_EQ(r.High, 6);
    EXPECT_EQ(r.Low, 6);
    const std::vector<double> empty(10, kGap);
    EXPECT_EQ(GetHighLowAvg(empty, 1, 10).High, kNoValue);
    EXPECT_EQ(GetHighLowAvg(empty, 1, 10).Low, kNoValue);
}

TEST(InterpolateData, FillsInnerGapsOnly) {
    struct Case {
        std::vector<double> column;
        std::vector<double> filled;
    };
    // Inner gaps lie on the straight line between their neighbours: from 2 to 8 in three steps
    // gives 4 and 6. Gaps before the first or after the last number stay.
    const Case cases[] = {
        {{1, kGap, kGap, 4}, {1, 2, 3, 4}},
        {{kGap, 3, kGap}, {kGap, 3, kGap}},
        {{6, kGap, 2, kGap, kGap, 8}, {6, 4, 2, 4, 6, 8}},
        {{}, {}},
    };
    for (const Case& c : cases) {
        std::vector<double> out = InterpolateData(c.column);
        ASSERT_EQ(out.size(), c.filled.size());
        for (size_t i = 0; i < out.size(); ++i) {
            if (IsGap(c.filled[i])) {
                EXPECT_TRUE(IsGap(out[i])) << i;
            } else {
                EXPECT_DOUBLE_EQ(out[i], c.filled[i]) << i;
            }
        }
    }
}

}  // namespace
