/*
 * Builds, clears and shifts the rows; a shift moves the turn_ offset that Index applies, so cells
 * must be reached through Index.
 */
#include "engine/formula/LookBackBuffer.h"

#include <algorithm>

namespace formula {

LookBackBuffer::LookBackBuffer(int depth, int fieldCount)
    : depth_(std::max(depth, 0)),
      fieldCount_(std::max(fieldCount, 0)),
      cells_(static_cast<size_t>(depth_ + 1) * static_cast<size_t>(fieldCount_ + 1), kMissing) {
    for (int row = 0; row <= depth_; ++row) ClearRow(row);
}

void LookBackBuffer::ClearRow(int row) {
    if (row < 0 || row > depth_) return;
    const auto first = cells_.begin() + static_cast<std::ptrdiff_t>(Index(row, 0));
    *first = 0;
    std::fill(first + 1, first + 1 + fieldCount_, kMissing);
}

void LookBackBuffer::ShiftUp() {
    // With a single row there is no earlier row to copy from.
    if (depth_ < 2) return;
    // At depth 3 and turn 0, rows 1, 2, 3 become stored rows 2, 3, 1.
    turn_ = turn_ + 1 == depth_ ? 0 : turn_ + 1;
    const auto width = static_cast<std::ptrdiff_t>(fieldCount_ + 1);
    const auto last = cells_.begin() + static_cast<std::ptrdiff_t>(Index(depth_, 0));
    const auto before = cells_.begin() + static_cast<std::ptrdiff_t>(Index(depth_ - 1, 0));
    // The new last row still holds the oldest record, so it takes the values of the row before it.
    std::copy(before, before + width, last);
}

}  // namespace formula
