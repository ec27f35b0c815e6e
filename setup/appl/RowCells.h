#pragma once
// One Grid View row as a save reads it: each cell's text taken from the grid once, and its number
// read once, when first asked for. Checks and the write-back read a cell many times, and every
// grid read copies its text. A write goes to the grid and to the row alike.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "setup/appl/GridCells.h"
#include "setup/appl/GridColumns.h"

namespace jxappl {

class RowCells {
public:
    RowCells(GridCells& grid, int row) : grid_(grid), row_(row) {}

    int Row() const { return row_; }
    const std::string& Text(int col) const;
    // The text's value by the editor's numeric reading; nothing for a blank or non-numeric text.
    const std::optional<double>& Number(int col) const;
    // The numeric reading of a whole 16-bit number; nothing when it is no number or too large.
    std::optional<int16_t> Whole16(int col) const;
    // The text's value, 0 for any text that is no number.
    double Value(int col) const { return Number(col).value_or(0.0); }
    void Set(int col, const std::string& text);

private:
    struct Cell {
        bool read = false;
        bool numbered = false;
        std::string text;
        std::optional<double> number;
    };
    Cell& At(int col) const;

    GridCells& grid_;
    int row_;
    mutable std::array<Cell, kGridColumns> cells_;
};

}  // namespace jxappl
