/*
 * Gathers the sum, extremes and limit counts of the numeric cells, then turns counts into
 * percentages and parts per million. RunningSums and AddFixedLimitCounts accumulate, so numbers
 * can arrive in parts; CalcBasicStatistics and CountFixedLimits run the same code in one call.
 */
#include "repository/stats/BasicStatistics.h"

namespace jxrep::stats {

void RunningSums::Add(std::span<const double> numbers) {
    for (double v : numbers) {
        sum += v;
        if (v > max) max = v;
        // Not an else of the test above, because the first number may have to replace both
        // starting marks.
        if (v < min) min = v;
    }
}

BasicStatistics RunningSums::Result(double nonBlank) const {
    BasicStatistics result;
    result.NumPoints = nonBlank;
    // Leaves before the division, with a count of 0 and every other member at kNoValue.
    if (nonBlank == 0) return result;
    result.Sum = sum;
    // Cells 2, 4 and one text give sum 6 and nonBlank 3, so the average is 2, not 3.
    result.Average = sum / nonBlank;
    // An extreme still at its starting mark was never replaced by a number, as when all cells are
    // text; it is then reported as kNoValue, while the sum is 0.
    if (max != kNoValue) result.MaxValue = max;
    if (min != kNoMinimum) result.MinValue = min;
    return result;
}

BasicStatistics CalcBasicStatistics(std::span<const double> numbers, double nonBlank) {
    RunningSums sums;
    if (nonBlank != 0) sums.Add(numbers);
    return sums.Result(nonBlank);
}

FixedLimitCounts CountFixedLimits(std::span<const double> numbers, const FixedLimits& limits) {
    FixedLimitCounts c;
    AddFixedLimitCounts(numbers, limits, c);
    return c;
}

void AddFixedLimitCounts(std::span<const double> numbers, const FixedLimits& limits, FixedLimitCounts& c) {
    for (double v : numbers) {
        // A limit that is not fixed makes its test false, so its count does not move. A value
        // exactly on a limit is not beyond it.
        bool aboveUSL = limits.USL && v > *limits.USL;
        bool belowLSL = limits.LSL && v < *limits.LSL;
        c.AboveUSL += aboveUSL;
        c.BelowLSL += belowLSL;
        c.BeyondSpec += aboveUSL + belowLSL;
        c.AboveUWL += limits.UWL && v > *limits.UWL;
        c.BelowLWL += limits.LWL && v < *limits.LWL;
        c.AboveUCL += limits.UCL && v > *limits.UCL;
        c.BelowLCL += limits.LCL && v < *limits.LCL;
        if (limits.TGT) {
            c.AboveTGT += v > *limits.TGT;
            c.BelowTGT += v < *limits.TGT;
            c.OnTGT += v == *limits.TGT;
        }
    }
}

ObservedFraction Observed(int32_t count, double numPoints) {
    // 3 of 200 give 1.5 percent and 15000 ppm. The division is not guarded, so numPoints must be
    // non-zero.
    double percent = count / numPoints * 100;
    return {count, percent, percent * 10000};
}

std::vector<ObservedResult> ObservedBlocks(const FixedLimitCounts& counts, const FixedLimits& limits,
                                           double numPoints) {
    struct Block {
        ObservedBlock block;
        bool fixed;
        int32_t count;
    };
    const Block blocks[] = {
        {ObservedBlock::BeyondSpec, limits.USL || limits.LSL, counts.BeyondSpec},
        {ObservedBlock::AboveUSL, limits.USL.has_value(), counts.AboveUSL},
        {ObservedBlock::AboveUCL, limits.UCL.has_value(), counts.AboveUCL},
        {ObservedBlock::AboveUWL, limits.UWL.has_value(), counts.AboveUWL},
        {ObservedBlock::AboveTGT, limits.TGT.has_value(), counts.AboveTGT},
        {ObservedBlock::BelowTGT, limits.TGT.has_value(), counts.BelowTGT},
        {ObservedBlock::OnTGT, limits.TGT.has_value(), counts.OnTGT},
        {ObservedBlock::BelowLWL, limits.LWL.has_value(), counts.BelowLWL},
        {ObservedBlock::BelowLCL, limits.LCL.has_value(), counts.BelowLCL},
        {ObservedBlock::BelowLSL, limits.LSL.has_value(), counts.BelowLSL},
    };
    std::vector<ObservedResult> results;
    for (const Block& b : blocks) {
        // The fixed limit decides, not the count: a block with a count of 0 is still returned.
        if (b.fixed) results.push_back({b.block, Observed(b.count, numPoints)});
    }
    return results;
}

AttributeFraction ObservedAttribute(double average, int16_t sampleNumber) {
    double percent = average / sampleNumber * 100;
    return {percent, percent * 10000};
}

}  // namespace jxrep::stats
