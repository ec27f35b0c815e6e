#pragma once
// The cells of the grid, 16 bytes each. Numbers, dates, flags and texts of up to 8 bytes are held
// in the cell; any other value (a longer text, an object, an array) lives in a side table that
// the cell points into, and its slot is reused once the cell lets go of it. A text cell's number is
// read once and kept until the cell changes, since the statistics read every cell several times;
// so readers of one block never run on two threads at once.
#include <cstdint>
#include <string_view>
#include <vector>

#include "repository/DataValue.h"

namespace jxrep {

struct PackedCell {
    uint64_t payload = 0;
    int32_t attribute = 0;
    uint8_t kind = 0;  // see CellBlock.cpp
    uint8_t excluded = 0;
    uint8_t textLength = 0;
    uint8_t unused = 0;
};
static_assert(sizeof(PackedCell) == 16);

class CellBlock {
public:
    size_t size() const { return cells_.size(); }
    // New cells are empty; cut cells release what they held.
    void resize(size_t count);
    // Room for `count` cells, so that growing to them moves none.
    void reserve(size_t count) { cells_.reserve(count); }
    void clear();

    void Set(size_t index, const DataValueType& value);
    // As Set with a String or a Double value, without building one.
    void SetText(size_t index, std::string_view text, int32_t attribute, bool excluded);
    void SetDouble(size_t index, double number, int32_t attribute, bool excluded);
    void Get(size_t index, DataValueType& value) const;
    vb::Variant Value(size_t index) const;
    void SetAttribute(size_t index, int32_t attribute) { cells_[index].attribute = attribute; }
    // The value as a double when it is a number or a text that reads as one; false for an empty
    // or non-numeric cell.
    bool Number(size_t index, double& number) const;
    // Number for the `count` cells from `first` on, appended: a cell that is no number appends a
    // 0 in `numeric` and 0 in `numbers`.
    void Numbers(size_t first, size_t count, std::vector<double>& numbers,
                 std::vector<uint8_t>& numeric) const;

    // `to` takes over what `from` holds; `from` is left empty.
    void Move(size_t from, size_t to);

private:
    void Release(PackedCell& cell);
    // The cell at `index` let go of what it held, to be stored into.
    PackedCell& Emptied(size_t index);
    uint32_t Box(vb::Variant value);

    bool TextNumber(size_t index, double& number) const;

    std::vector<PackedCell> cells_;
    // Per cell, once a text cell's number was asked for: that number, or a marker for a text not
    // read yet or not a number (see CellBlock.cpp). Empty until then, so a grid that is only
    // stored and shown carries none.
    mutable std::vector<double> textNumbers_;
    std::vector<vb::Variant> boxes_;
    std::vector<uint32_t> freeBoxes_;
};

}  // namespace jxrep
