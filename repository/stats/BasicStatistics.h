#pragma once
// The counting statistics of one selection: number of values, sum, average, maximum, minimum,
// and the counts beyond each fixed limit with their percentages and parts per million.
#include <cstdint>
#include <span>
#include <vector>

#include "repository/stats/StatValues.h"

namespace jxrep::stats {

struct BasicStatistics {
    double NumPoints = 0;
    double Sum = kNoValue;
    double Average = kNoValue;
    double MaxValue = kNoValue;
    double MinValue = kNoValue;
};

// The sum and extremes of numbers added in reading order, a part at a time: the same doubles
// whatever the parts.
struct RunningSums {
    double sum = 0;
    double max = kNoValue;
    double min = kNoMinimum;
    void Add(std::span<const double> numbers);
    // nonBlank: every non-blank cell, numeric or not; the average divides by it on purpose, so a
    // text cell lowers the average without adding to the sum.
    BasicStatistics Result(double nonBlank) const;
};

// numbers: the numeric cells in reading order; nonBlank as RunningSums::Result.
BasicStatistics CalcBasicStatistics(std::span<const double> numbers, double nonBlank);

struct FixedLimitCounts {
    int32_t BeyondSpec = 0;
    int32_t AboveUSL = 0;
    int32_t BelowLSL = 0;
    int32_t AboveUWL = 0;
    int32_t BelowLWL = 0;
    int32_t AboveUCL = 0;
    int32_t BelowLCL = 0;
    int32_t AboveTGT = 0;
    int32_t BelowTGT = 0;
    int32_t OnTGT = 0;
};

// Exact comparisons with each fixed limit; beyond spec counts only the sides that are fixed.
FixedLimitCounts CountFixedLimits(std::span<const double> numbers, const FixedLimits& limits);
// The counts of more numbers added to `counts`.
void AddFixedLimitCounts(std::span<const double> numbers, const FixedLimits& limits,
                         FixedLimitCounts& counts);

struct ObservedFraction {
    int32_t Count = 0;
    double Percent = 0;  // Count / N x 100
    double Ppm = 0;      // Percent x 10000
};
ObservedFraction Observed(int32_t count, double numPoints);

// The observed blocks in the order they are stored, each present only when its limit is fixed.
enum class ObservedBlock {
    BeyondSpec,
    AboveUSL,
    AboveUCL,
    AboveUWL,
    AboveTGT,
    BelowTGT,
    OnTGT,
    BelowLWL,
    BelowLCL,
    BelowLSL
};
struct ObservedResult {
    ObservedBlock Block;
    ObservedFraction Fraction;
};
std::vector<ObservedResult> ObservedBlocks(const FixedLimitCounts& counts, const FixedLimits& limits,
                                           double numPoints);

// Attribute report types: the average as a percentage of the sample number, and in ppm.
struct AttributeFraction {
    double Percent = 0;
    double Ppm = 0;
};
AttributeFraction ObservedAttribute(double average, int16_t sampleNumber);

}  // namespace jxrep::stats
