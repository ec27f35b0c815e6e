#pragma once
// Room for the cells of many rows: each row takes a slot of Width() cells, and the slots are made a
// block of rows at a time instead of one allocation per row. A slot given back is taken again by the
// next row; its cells must be back to their defaults by then.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "platform/threads/RunAtOnce.h"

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
        if (count > unused_.size()) AddBlocks(count - unused_.size());
    }
    // A row at a time: one more block when none is left, so that a long grid grown by a few rows
    // makes a block's rows and not half as many rows as it has.
    Cell* Take() {
        if (unused_.empty()) AddBlocks(std::min(std::max<size_t>(16, made_ / 2), RowsPerBlock()));
        Cell* slot = unused_.back();
        unused_.pop_back();
        return slot;
    }
    void Give(Cell* slot) { unused_.push_back(slot); }

private:
    // Blocks stay small enough for the allocator to reuse the room of blocks given back.
    static constexpr size_t kBlockBytes = 256 * 1024;
    // Making a cell writes its memory, which the system gives a page at a time on first write: the
    // cells of many blocks are made a share of blocks per thread.
    static constexpr int64_t kCellsPerThread = 64 * 1024;
    static constexpr unsigned kMostThreads = 4;

    // A block's cells are destroyed and its room freed together.
    struct Unmake {
        size_t count = 0;
        void operator()(Cell* cells) const {
            std::destroy_n(cells, count);
            std::allocator<Cell>().deallocate(cells, count);
        }
    };
    using Block = std::unique_ptr<Cell, Unmake>;

    size_t RowsPerBlock() const {
        return std::max<size_t>(1, kBlockBytes / (sizeof(Cell) * std::max<size_t>(1, width_)));
    }

    void AddBlocks(size_t rows) {
        const size_t perBlock = RowsPerBlock();
        const size_t count = (rows + perBlock - 1) / perBlock;
        unused_.reserve(unused_.size() + rows);
        blocks_.reserve(blocks_.size() + count);
        // The room of every block first, so that what follows cannot fail.
        std::vector<std::pair<Cell*, size_t>> room;  // cells, rows
        room.reserve(count);
        std::allocator<Cell> allocator;
        try {
            for (size_t left = rows; left > 0; left -= room.back().second) {
                const size_t blockRows = std::min(left, perBlock);
                room.emplace_back(allocator.allocate(blockRows * width_), blockRows);
            }
        } catch (...) {
            for (const auto& [cells, blockRows] : room) allocator.deallocate(cells, blockRows * width_);
            throw;
        }
        const size_t threads =
            jxthreads::ThreadsFor(static_cast<int64_t>(rows * width_), kCellsPerThread, kMostThreads);
        jxthreads::RunAtOnce(threads, [&](size_t t) {
            for (size_t b = t; b < room.size(); b += threads)
                std::uninitialized_default_construct_n(room[b].first, room[b].second * width_);
        });
        for (const auto& [cells, blockRows] : room) {
            blocks_.emplace_back(cells, Unmake{blockRows * width_});
            // Taken from the back: the first slot of the block goes first, so rows added in order lie in
            // order.
            for (size_t i = blockRows; i-- > 0;) unused_.push_back(cells + i * width_);
            made_ += blockRows;
        }
    }

    size_t width_;
    size_t made_ = 0;
    std::vector<Block> blocks_;
    std::vector<Cell*> unused_;
};

}  // namespace jxgrid
