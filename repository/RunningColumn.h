#pragma once
// What the statistics of a plain numeric field's selection keep between two calculations, so that
// when the grid only had rows added since, the next one counts the new rows alone and gives the
// doubles a calculation over every row gives: the counts, sums and extremes go on in reading order
// and the median follows in a sorted band. The numbers themselves stay in the grid alone: they are
// read again only when the median's band must start afresh.
#include <cstdint>
#include <vector>

#include "repository/stats/BasicStatistics.h"
#include "repository/stats/Dispersion.h"
#include "repository/stats/RunningMedian.h"

namespace jxrep {

class DataGrid;
struct CellNumbers;

// What the cells were counted under; a calculation goes on from them only under the same.
struct RunningKey {
    uint64_t edits = 0;  // DataGrid::Edits once the rows counted were held
    int32_t column = 0;
    int32_t start = 0;
    bool numbers = false;  // whether the numbers themselves were counted (the statistics flag)
    stats::FixedLimits fixed;
    bool operator==(const RunningKey&) const = default;
};

struct RunningColumn {
    RunningKey key;
    int32_t end = 0;  // the last row counted; 0 for none
    double nonBlank = 0;
    int32_t lastRow = 0;  // of the last non-blank cell; 0 for none
    size_t numbersCounted = 0;
    stats::RunningSums sums;
    stats::RunningDeviation deviation;
    stats::FixedLimitCounts counts;
    stats::RunningMovingRange range;
    stats::RunningMedian median;

    // Whether the next rows of a calculation under `key` of rows key.start..end go on from here.
    bool GoesOnTo(const RunningKey& now, int32_t lastRow) const {
        return end > 0 && now == key && end <= lastRow;
    }
    // Counts `cells`, the key's column from row `first` on, one cell a row, after the rows counted
    // already; a cell without a number is blank or not as its value in the grid reads.
    void Add(CellNumbers cells, int32_t first, const DataGrid& grid);
    // Whether the median's band must start afresh from every number counted (RestartMedian).
    bool MedianStartsAfresh() const { return median.Orderable() && !median.Answers(); }
    void RestartMedian(std::vector<double> numbers) { median.Restart(std::move(numbers)); }
};

}  // namespace jxrep
