#pragma once
// The formats of a model's cells, each distinct format kept once with the number of cells that hold
// it. A cell holds an id: cells formatted alike hold the same one however they got it, so a grid of
// many cells in a few colours keeps a few formats. The counts are plain: a model is used from one
// thread.
#include <cstdint>
#include <deque>
#include <unordered_map>
#include <vector>

#include "platform/qt/grid/GridTypes.h"

namespace jxgrid {

class CellFormats {
public:
    using Id = uint32_t;
    // The default format: held by any number of cells and never counted.
    static constexpr Id kNone = 0;

    CellFormats();

    // The format of an id; it stays where it is while the id is held.
    const CellFormat& operator[](Id id) const { return entries_[id].format; }
    // The id of `format`, held by one more cell.
    Id Hold(const CellFormat& format);
    // One cell gives `id` up; the format goes with its last holder.
    void Release(Id id) {
        if (id != kNone && --entries_[id].holders == 0) Drop(id);
    }
    // `holders` cells that hold `from` hold `to` instead.
    void Pass(Id from, Id to, uint32_t holders) {
        if (from == to) return;
        if (to != kNone) entries_[to].holders += holders;
        if (from != kNone && (entries_[from].holders -= holders) == 0) Drop(from);
    }
    // Every cell gave its id up.
    void Clear();

private:
    struct Entry {
        CellFormat format;
        uint32_t holders = 0;
    };
    void Drop(Id id);

    std::deque<Entry> entries_;  // a deque keeps a format in place while others are added
    std::vector<Id> unused_;
    std::unordered_multimap<size_t, Id> byHash_;
};

}  // namespace jxgrid
