/*
 * Keeps copies of a few grid columns and hands out row ranges from them. Keep only registers a
 * column; the first Read fills it through Update, and later ones copy straight from it while row
 * count and edit mark still match the grid. Readers of a current copy share the lock, and whatever
 * changes a copy or the list takes it exclusively.
 */
#include "repository/KeptNumbers.h"

#include <algorithm>
#include <mutex>

#include "repository/DataGrid.h"

namespace jxrep {

void KeptNumbers::Keep(int32_t column) {
    std::unique_lock lock(mutex_);
    if (Column* kept = Find(column)) {
        kept->lastAsked = ++asked_;
        return;
    }
    // Makes room before adding, so the limit is never exceeded. With stamps 5, 9, 7 and 8, the
    // column stamped 5 goes.
    if (columns_.size() >= kMostColumns) {
        const auto oldest =
            std::min_element(columns_.begin(), columns_.end(),
                             [](const auto& a, const auto& b) { return a->lastAsked < b->lastAsked; });
        columns_.erase(oldest);
    }
    auto kept = std::make_unique<Column>();
    kept->column = column;
    kept->lastAsked = ++asked_;
    columns_.push_back(std::move(kept));
}

void KeptNumbers::Clear() {
    std::unique_lock lock(mutex_);
    columns_.clear();
}

// The caller must hold mutex_ for as long as it uses the pointer, since Keep and Clear can destroy
// the column.
KeptNumbers::Column* KeptNumbers::Find(int32_t column) const {
    for (const auto& kept : columns_)
        if (kept->column == column) return kept.get();
    return nullptr;
}

bool KeptNumbers::Current(const DataGrid& grid, const Column& kept) {
    return kept.rows == grid.Rows() && kept.edits == grid.Edits();
}

void KeptNumbers::Update(const DataGrid& grid, Column& kept) {
    // Fewer rows or another edit mark means held rows may be wrong, so reading restarts at row 1.
    // Otherwise, growth from 1000 to 1010 rows reads only 1001..1010.
    if (kept.rows > grid.Rows() || kept.edits != grid.Edits()) {
        kept.rows = 0;
        kept.numbers.clear();
        kept.numeric.clear();
    }
    const int32_t rows = grid.Rows();
    grid.HoldRows(rows);
    kept.edits = grid.Edits();
    if (rows > kept.rows)
        grid.ReadCellNumbers(kept.rows + 1, rows, kept.column, kept.column, kept.numbers, kept.numeric);
    kept.rows = rows;
}

void KeptNumbers::Append(const Column& kept, int32_t firstRow, int32_t lastRow, std::vector<double>& numbers,
                         std::vector<uint8_t>& numeric) {
    // Rows count from 1 and the end is exclusive: rows 3..5 are elements 2 to 4. They must lie
    // within the rows held.
    const auto from = static_cast<ptrdiff_t>(firstRow - 1), to = static_cast<ptrdiff_t>(lastRow);
    numbers.insert(numbers.end(), kept.numbers.begin() + from, kept.numbers.begin() + to);
    numeric.insert(numeric.end(), kept.numeric.begin() + from, kept.numeric.begin() + to);
}

bool KeptNumbers::Read(const DataGrid& grid, int32_t column, int32_t firstRow, int32_t lastRow,
                       std::vector<double>& numbers, std::vector<uint8_t>& numeric) {
    {
        std::shared_lock lock(mutex_);
        Column* kept = Find(column);
        if (!kept) return false;
        kept->lastAsked = ++asked_;
        if (Current(grid, *kept)) {
            Append(*kept, firstRow, lastRow, numbers, numeric);
            return true;
        }
    }
    std::unique_lock lock(mutex_);
    // The shared lock was released before this one was taken, so another thread may have dropped
    // the column; the earlier pointer cannot be reused.
    Column* kept = Find(column);
    if (!kept) return false;
    Update(grid, *kept);
    Append(*kept, firstRow, lastRow, numbers, numeric);
    return true;
}

}  // namespace jxrep
