#include "repository/RunningColumn.h"

#include <algorithm>

#include "repository/CalculationSteps.h"
#include "repository/DataGrid.h"

namespace jxrep {

void RunningColumn::Add(CellNumbers cells, int32_t first, const DataGrid& grid) {
    const size_t before = numbers.size();
    const bool allNumbers = std::find(cells.numeric.begin(), cells.numeric.end(), 0) == cells.numeric.end();
    if (key.numbers && before == 0 && allNumbers) {
        // Every cell a number: they are the numbers as read.
        numbers = std::move(cells.numbers);
        nonBlank += static_cast<double>(numbers.size());
        if (!numbers.empty()) lastRow = first + static_cast<int32_t>(numbers.size()) - 1;
        for (double x : numbers) range.Add(x);
    } else {
        // With the room the cells were read with.
        if (key.numbers && before == 0) numbers.reserve(cells.numbers.capacity());
        for (size_t i = 0; i < cells.numbers.size(); ++i) {
            const int32_t row = first + static_cast<int32_t>(i);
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
    if (before > 0) median.Add(added);
    // Started afresh once the middle walked out of the band.
    if (before == 0 || (median.Orderable() && !median.Answers())) median.Restart(numbers);
}

}  // namespace jxrep
