#include "repository/RunningColumn.h"

#include <algorithm>

#include "repository/CalculationSteps.h"
#include "repository/DataGrid.h"

namespace jxrep {

void RunningColumn::Add(CellNumbers cells, int32_t cellsFrom, int32_t first, const DataGrid& grid,
                        std::vector<double>& numbers) {
    const auto counted = static_cast<size_t>(first - cellsFrom);
    const bool allNumbers = std::find(cells.numeric.begin(), cells.numeric.end(), 0) == cells.numeric.end();
    size_t before = 0;  // of the numbers, those of rows counted already
    if (key.numbers && allNumbers) {
        // Every cell a number: they are the numbers as read.
        before = counted;
        numbers = std::move(cells.numbers);
        const size_t added = numbers.size() - counted;
        nonBlank += static_cast<double>(added);
        if (added > 0) lastRow = cellsFrom + static_cast<int32_t>(numbers.size()) - 1;
        for (size_t i = counted; i < numbers.size(); ++i) range.Add(numbers[i]);
    } else {
        numbers.clear();
        if (key.numbers) {
            numbers.reserve(cells.numbers.size());
            for (size_t i = 0; i < counted; ++i)
                if (cells.numeric[i]) numbers.push_back(cells.numbers[i]);
        }
        before = numbers.size();
        for (size_t i = counted; i < cells.numbers.size(); ++i) {
            const int32_t row = cellsFrom + static_cast<int32_t>(i);
            if (cells.numeric[i]) {
                if (key.numbers) {
                    numbers.push_back(cells.numbers[i]);
                    // The moving ranges join the numbers across the cells without one.
                    range.Add(cells.numbers[i]);
                }
            } else if (IsBlankCell(grid.Value(row, key.column))) {
                continue;
            }
            ++nonBlank;
            lastRow = row;
        }
    }
    if (!key.numbers) return;
    const std::span<const double> added(numbers.begin() + static_cast<std::ptrdiff_t>(before), numbers.end());
    sums.Add(added);
    stats::AddFixedLimitCounts(added, key.fixed, counts);
    if (numbersCounted > 0) median.Add(added);
    // Started afresh once the middle walked out of the band.
    if (numbersCounted == 0 || (median.Orderable() && !median.Answers())) median.Restart(numbers);
    numbersCounted = numbers.size();
}

}  // namespace jxrep
