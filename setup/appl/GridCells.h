#pragma once
// The Grid View's cells as its engine, row validation and write-back use them: the window gives its
// grid, tests give a plain table. Row 0 is the header; row r shows variable r.
#include <cstdint>
#include <string>

namespace jxappl {

class GridCells {
public:
    virtual ~GridCells() = default;
    // Header row included.
    virtual int Rows() const = 0;
    virtual std::string TextMatrix(int row, int col) const = 0;
    virtual void SetTextMatrix(int row, int col, const std::string& text) = 0;
    // Blue-green-red; 0 gives the cell back the grid's normal colour.
    virtual void SetCellBackColor(int row, int col, uint32_t color) = 0;
    virtual void SetCurrentCell(int row, int col) = 0;
};

}  // namespace jxappl
