// The running median answers what ordering every number added so far gives, or nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <random>
#include <vector>

#include "repository/stats/RunningMedian.h"
#include "repository/stats/StatValues.h"

namespace {

using jxrep::stats::RunningMedian;

// Takes a copy, so sorting leaves the caller's list in its order of arrival. It needs at least one
// number, since for none the index n / 2 - 1 would wrap around.
double OrderedMedian(std::vector<double> numbers) {
    std::sort(numbers.begin(), numbers.end());
    const size_t n = numbers.size();
    return n % 2 ? numbers[n / 2] : (numbers[n / 2 - 1] + numbers[n / 2]) / 2;
}

TEST(RunningMedian, FollowsNumbersAddedOneByOneOrInBatches) {
    struct Case {
        const char* name;
        size_t start;  // numbers it starts from
        size_t batch;  // numbers added at a time
        double drift;  // added numbers lean upwards by this much each
    };
    // The starts are given in multiples of kReach, so they stay beyond the band if the reach is
    // changed. The last case grows from 10 numbers to 10 + 200 * 97 = 19410.
    const Case cases[] = {
        {"empty, one at a time", 0, 1, 0},
        {"few, pairs", 3, 2, 0},
        {"beyond the band, one at a time", 3 * RunningMedian::kReach, 1, 0},
        {"beyond the band, batches", 3 * RunningMedian::kReach + 1, 37, 0},
        {"leaning upwards", 2 * RunningMedian::kReach + 5, 5, 0.01},
        {"few, then many: the band narrows", 10, 97, 0},
    };
    for (const Case& c : cases) {
        std::mt19937 random(7);
        std::normal_distribution<double> value(50, 10);
        // Rounded, so that equal numbers are common.
        auto next = [&](double lean) { return std::round(value(random) * 10) / 10 + lean; };
        // Keeps everything handed to the median, as input for the reference.
        std::vector<double> all;
        for (size_t i = 0; i < c.start; ++i) all.push_back(next(0));
        RunningMedian median;
        median.Restart(all);
        for (int step = 0; step < 200; ++step) {
            std::vector<double> added;
            // The lean grows with the step, up to 0.01 * 199 = 1.99, so the middle moves slowly
            // upwards.
            for (size_t i = 0; i < c.batch; ++i) added.push_back(next(c.drift * step));
            all.insert(all.end(), added.begin(), added.end());
            median.Add(added);
            ASSERT_TRUE(median.Answers()) << c.name << ", step " << step;
            // Compares bits and not values, so even a last-digit difference or a zero of the other
            // sign fails.
            EXPECT_EQ(std::bit_cast<uint64_t>(median.Value()), std::bit_cast<uint64_t>(OrderedMedian(all)))
                << c.name << ", step " << step;
        }
    }
}

TEST(RunningMedian, AnswersNothingOnceTheMiddleLeavesTheBand) {
    std::vector<double> numbers;
    for (size_t i = 0; i < 4 * RunningMedian::kReach; ++i) numbers.push_back(static_cast<double>(i % 1000));
    RunningMedian median;
    median.Restart(numbers);
    size_t added = 0;
    while (median.Answers()) {
        // Each new number is larger than all before it, so it lands above the middle and pushes it
        // in one direction.
        const double high = 5000.0 + static_cast<double>(added++);
        median.Add(std::vector<double>{high});
        numbers.push_back(high);
        // Sorting the whole list is slow, so the value is compared only at every 97th number.
        if (median.Answers() && added % 97 == 0) {
            ASSERT_EQ(median.Value(), OrderedMedian(numbers)) << added;
        }
    }
    // The middle moves half a place a number: it leaves the band after about twice its reach.
    EXPECT_GE(added, 2 * RunningMedian::kReach - 2);
    // Leaving the band is not final: the numbers can still be ordered, and a restart with the full
    // list brings the answer back.
    EXPECT_TRUE(median.Orderable());
    median.Restart(numbers);
    EXPECT_TRUE(median.Answers());
    EXPECT_EQ(median.Value(), OrderedMedian(numbers));
}

TEST(RunningMedian, GivesUpWhereTheOrderOfEqualNumbersCouldShow) {
    struct Case {
        const char* name;
        std::vector<double> start, added;
    };
    // A NaN has no place in an order. 0.0 and -0.0 compare equal but differ in their bits, so
    // which one ends up in the middle would depend on the sort.
    const Case cases[] = {
        {"a NaN added", {1, 2, 3}, {jxrep::stats::kGap}},
        {"a NaN to start from", {1, jxrep::stats::kGap, 3}, {}},
        {"zeros of both signs", {0.0, 2}, {-0.0}},
    };
    for (const Case& c : cases) {
        RunningMedian median;
        median.Restart(c.start);
        median.Add(c.added);
        EXPECT_FALSE(median.Answers()) << c.name;
        // Unlike a middle that left the band, these numbers make Orderable false as well.
        EXPECT_FALSE(median.Orderable()) << c.name;
    }
    RunningMedian zeros;
    zeros.Restart({-0.0, 1});
    zeros.Add(std::vector<double>{-0.0});
    EXPECT_TRUE(zeros.Answers()) << "zeros of one sign";
}

}  // namespace
