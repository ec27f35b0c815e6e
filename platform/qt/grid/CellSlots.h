#pragma once
// Room for the cells of many rows: each row takes a slot of Width() cells, and the slots are made a
// block of rows at a time instead of one allocation per row. A slot given back is taken again by the
// next row; its cells must be back to their defaults by then.
#include <algorithm>
#include <cstddef>
#include <memory>
#include <vector>

namespace jxgrid {

template <class Cell>
class CellSlots {
public:
    explicit CellSlots(size_t width = 0) : width_(width) {}

    size_t Width() const { return width_; }
    // Slots taken and not given back.
    size_t Taken() const { return made_ - unused_.size(); }
    size_t Unused() const { return unused_.size(); }

    // Makes sure that `count` slots can be taken without an allocation each.
    void Reserve(size_t count) {
        if (count <= unused_.size()) return;
        unused_.reserve(count);
        while (unused_.size() < count) AddBlock(count - unused_.size());
    }
    Cell* Take() {
        if (unused_.empty()) Reserve(std::max<size_t>(16, made_ / 2));
        Cell* slot = unused_.back();
        unused_.pop_back();
        return slot;
    }
    void Give(Cell* slot) { unused_.push_back(slot); }

private:
    // Blocks stay small enough for the allocator to reuse the room of blocks given back.
    static constexpr size_t kBlockBytes = 256 * 1024;

    void AddBlock(size_t wanted) {
        const size_t rowBytes = sizeof(Cell) * std::max<size_t>(1, width_);
        const size_t rows = std::min(wanted, std::max<size_t>(1, kBlockBytes / rowBytes));
        blocks_.push_back(std::make_unique_for_overwrite<Cell[]>(rows * width_));
        Cell* block = blocks_.back().get();
        // Taken from the back: the first slot of the block goes first, so rows added in order lie in order.
        for (size_t i = rows; i-- > 0;) unused_.push_back(block + i * width_);
        made_ += rows;
    }

    size_t width_;
    size_t made_ = 0;
    std::vector<std::unique_ptr<Cell[]>> blocks_;
    std::vector<Cell*> unused_;
};

}  // namespace jxgrid
