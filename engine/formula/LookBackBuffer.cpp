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
    Set(row, 0, 0);
    for (int c = 1; c <= fieldCount_; ++c) Set(row, c, kMissing);
}

void LookBackBuffer::ShiftUp() {
    if (depth_ < 2) return;
    const auto width = static_cast<std::ptrdiff_t>(fieldCount_ + 1);
    std::copy(cells_.begin() + 2 * width, cells_.end(), cells_.begin() + width);
}

}  // namespace formula
