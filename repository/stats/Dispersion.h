#pragma once
// Standard deviation, average ranges, moving-average extremes and gap filling of data series.
// A series holds one element per row; kGap marks a row without a number.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "repository/stats/StatValues.h"

namespace jxrep::stats {

// DST_POPSD: the standard deviation of the numbers around the given average with divisor n - 1,
// times sqrt(valuesPerAverage) (a field of averages passes its number of values per average).
// No value when the average has none or there are fewer than two numbers. Error 5 for a negative
// valuesPerAverage.
double GetPopulationSD(std::span<const double> numbers, double average, double valuesPerAverage = 1);

// The average of the moving ranges of a column; a gap joins the numbers on both sides of it.
// Nothing when the column holds no two numbers.
std::optional<double> AvgMovingRange(std::span<const double> column);
// The spread of numbers added in their order, a part at a time, one number after another (the
// running mean and the squares of the deviations from it): the same doubles whatever the parts, so
// that numbers appended later go on from it, where a pass about the final average would read every
// number again. The numbers are taken as distances from the first one: a running mean of numbers
// with a large offset and a small spread would lose the digits of the spread at every step, where
// the mean of their distances keeps them, as a pass about the average does.
struct RunningDeviation {
    int64_t count = 0;
    double origin = 0;   // the first number
    double mean = 0;     // of the distances from origin
    double squares = 0;  // of the deviations from the mean
    void Add(std::span<const double> numbers) {
        if (count == 0 && !numbers.empty()) origin = numbers.front();
        for (double x : numbers) {
            ++count;
            const double distance = x - origin;
            const double before = distance - mean;
            mean += before / static_cast<double>(count);
            squares += before * (distance - mean);
        }
    }
    // The squares of the deviations from `average` (not always the numbers' mean: the average may
    // count cells without a number).
    double SquaresAbout(double average) const {
        const double shift = mean - (average - origin);
        return squares + static_cast<double>(count) * shift * shift;
    }
};

// The same over a column added a part at a time, each part below the one before: the same doubles
// whatever the parts.
struct RunningMovingRange {
    double sum = 0;
    int32_t n = 0;
    std::optional<double> previous;
    void Add(std::span<const double> column) {
        for (double x : column) Add(x);
    }
    void Add(double x) {
        if (IsGap(x)) return;
        if (previous) {
            sum += std::abs(x - *previous);
            ++n;
        }
        previous = x;
    }
    std::optional<double> Average() const;
};

// The average of the subgroup ranges (largest minus smallest) of rows of `width` cells; rows without
// a number are skipped. Nothing when no row has a number.
std::optional<double> AvgSubgroupRange(std::span<const double> cells, size_t width);

// The window of GetHighLowAvg for the record range startRow..endRow: a fifth of the rows, rounded
// half to even as a 16-bit integer (error 6 from 163838 rows on), kept within 10..100, and no
// larger than the end row number.
int32_t HighLowWindowSize(int32_t startRow, int32_t endRow);

struct HighLowAvg {
    double High = kNoValue;
    double Low = kNoValue;
};
// The highest and lowest average of the windows that start at each row from startRow to
// endRow - w + 1. rows holds the column for startRow..endRow; gaps are left out of a window's average.
HighLowAvg GetHighLowAvg(std::span<const double> rows, int32_t startRow, int32_t endRow);

// The column with every run of gaps between two numbers filled in equal steps from the number
// before it towards the number after it; gaps before the first and after the last number stay.
std::vector<double> InterpolateData(std::span<const double> column);

}  // namespace jxrep::stats
