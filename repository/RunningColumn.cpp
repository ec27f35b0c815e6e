#include "repository/RunningColumn.h"

#include "repository/CalculationSteps.h"
#include "repository/DataGrid.h"

namespace jxrep {

void RunningColumn::Add(const CellNumbers& cells, int32_t first, const DataGrid& grid) {
    const size_t before = numbers.size();
    for (size_t i = 0; i < cells.numbers.size(); ++i) {
        const int32_t row = first + static_cast<int32_t>(i);
        if (cells.numeric[i]) {
            if (key.numbers) numbers.push_back(cells.numbers[i]);
        } else if (IsBlankCell(grid.Value(row, key.column))) {
            continue;
        }
        ++nonBlank;
        lastRow = row;
    }
    if (!key.numbers) return;
    const std::span<const double> added(numbers.begin() + static_cast<std::ptrdiff_t>(before), numbers.end());
    sums.Add(added);
    stats::AddFixedLimitCounts(added, key.fixed, counts);
    // The moving ranges join the numbers across the cells without one.
    std::vector<double> column = cells.numbers;
    for (size_t i = 0; i < column.size(); ++i)
        if (!cells.numeric[i]) column[i] = stats::kGap;
    range.Add(column);
    if (before == 0) {
        std::vector<double> reordered = numbers;
        median.Restart(reordered);
    } else {
        median.Add(added);
    }
}

}  // namespace jxrep
