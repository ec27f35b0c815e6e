#pragma once
// The numeric values of the current record and the records before it: rows 1 to Depth() (the
// current record last), columns 0 (date number) to the number of variables.
#include <cstddef>
#include <vector>

#include "engine/formula/FixedNumber.h"

namespace formula {

class LookBackBuffer {
public:
    LookBackBuffer() = default;
    // Rows 0 to depth, every used row cleared.
    LookBackBuffer(int depth, int fieldCount);

    int Depth() const { return depth_; }
    int FieldCount() const { return fieldCount_; }

    double At(int row, int column) const { return cells_[Index(row, column)]; }
    // Columns 0 to FieldCount() of row 1 to Depth().
    const double* Row(int row) const { return cells_.data() + Index(row, 0); }
    // -9999 for a cell outside the buffer.
    double ValueAt(int row, int column) const {
        return row >= 1 && row <= depth_ && column >= 0 && column <= fieldCount_ ? At(row, column) : kMissing;
    }
    // A cell outside the buffer keeps nothing: a variable added after the buffer was filled would
    // otherwise write into the next row or past the end.
    void Set(int row, int column, double value) {
        if (row >= 0 && row <= depth_ && column >= 0 && column <= fieldCount_)
            cells_[Index(row, column)] = value;
    }
    // Date 0 and every value missing.
    void ClearRow(int row);
    // Rows 1 to depth - 1 take the row after them; the last row keeps its values. The rows turn
    // round in place, so that a shift copies one row however deep the buffer.
    void ShiftUp();

private:
    // Rows 1 to depth are stored from row 1 + turn onwards, wrapping round to row 1.
    size_t Index(int row, int column) const {
        int stored = row;
        if (row >= 1) {
            stored += turn_;
            if (stored > depth_) stored -= depth_;
        }
        return static_cast<size_t>(stored) * static_cast<size_t>(fieldCount_ + 1) +
               static_cast<size_t>(column);
    }

    int depth_ = 0;
    int fieldCount_ = 0;
    int turn_ = 0;  // 0 to depth - 1
    std::vector<double> cells_ = std::vector<double>(1, 0.0);
};

}  // namespace formula
