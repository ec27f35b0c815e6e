#include "repository/RunningColumn.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "repository/CalculationSteps.h"
#include "repository/DataGrid.h"

namespace jxrep {

void RunningColumn::Add(CellNumbers cells, int32_t first, const DataGrid& grid) {
    std::vector<double> numbers;
    const bool allNumbers = std::find(cells.numeric.begin(), cells.numeric.end(), 0) == cells.numeric.end();
    if (key.numbers && allNumbers) {
        // Every cell a number: they are the numbers as read.
        numbers = std::move(cells.numbers);
        nonBlank += static_cast<double>(numbers.size());
        if (!numbers.empty()) lastRow = first + static_cast<int32_t>(numbers.size()) - 1;
        for (double x : numbers) range.Add(x);
    } else {
        if (key.numbers) numbers.reserve(cells.numbers.size());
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
    sums.Add(numbers);
    deviation.Add(numbers);
    stats::AddFixedLimitCounts(numbers, key.fixed, counts);
    const size_t added = numbers.size();
    // Before any number, the band starts from the first ones.
    if (numbersCounted == 0)
        median.Restart(std::move(numbers));
    else
        median.Add(numbers);
    numbersCounted += added;
}

}  // namespace jxrep
