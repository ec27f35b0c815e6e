#pragma once
// The cells of the grid, 12 bytes each. Numbers, dates, flags and texts of up to 8 bytes are held
// in the cell; any other value (a longer text, an object, an array) lives in a side table that
// the cell points into, and its slot is reused once the cell lets go of it. A short text that is a
// plain decimal (a numeric field's text) is held as its digits and its layout, so that its number
// is read without parsing and its text is written again as it was. Whether any other text cell reads
// as a number is found once and kept in the cell until it changes, since the statistics read every
// cell several times: a text that is no number (a date, a name) is then passed over at once, and a
// plain decimal is read again in a few steps. Readers on several threads at once may read cells,
// each text's finding the same whichever thread makes it first.
#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "repository/DataValue.h"

namespace jxrep {

// PackedCell{} is the empty cell; a cell only declared is not written at all, so that storage for
// many cells can be had without touching it.
// Its attribute is held by the grid, apart, since few cells have one.
struct PackedCell {
    // A number's bits, a short text's bytes or a side table slot, in two words so that the cell
    // packs into 12 bytes.
    uint64_t Payload() const {
        uint64_t bits;
        std::memcpy(&bits, payload_, sizeof bits);
        return bits;
    }
    void SetPayload(uint64_t bits) { std::memcpy(payload_, &bits, sizeof bits); }
    const char* PayloadBytes() const { return reinterpret_cast<const char*>(payload_); }

    uint32_t payload_[2];
    uint8_t kind;  // see CellBlock.cpp
    uint8_t excluded;
    uint8_t textLength;
    uint8_t textNumber;  // what the text reads as, once found (see CellBlock.cpp)
};
static_assert(sizeof(PackedCell) == 12);
static_assert(std::is_trivially_default_constructible_v<PackedCell>);

// Leaves the elements that a vector adds with resize unwritten.
template <class T>
struct UnwrittenAllocator : std::allocator<T> {
    template <class U>
    struct rebind {
        using other = UnwrittenAllocator<U>;
    };
    UnwrittenAllocator() = default;
    template <class U>
    UnwrittenAllocator(const UnwrittenAllocator<U>&) noexcept {}
    template <class U>
    void construct(U* p) noexcept {
        ::new (static_cast<void*>(p)) U;
    }
    template <class U, class... Args>
    void construct(U* p, Args&&... args) {
        ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
    }
};

// Cells stored together; resize leaves the new ones unwritten.
using CellStorage = std::vector<PackedCell, UnwrittenAllocator<PackedCell>>;

class CellBlock {
public:
    size_t size() const { return cells_.size(); }
    // New cells are empty; cut cells release what they held.
    void resize(size_t count);
    // Room for `count` cells, so that growing to them moves none.
    void reserve(size_t count) { cells_.reserve(count); }
    void clear();

    // The value's attribute is the grid's to keep.
    void Set(size_t index, const DataValueType& value);
    // As Set with a String or a Double value, without building one.
    void SetText(size_t index, std::string_view text, bool excluded);
    void SetDouble(size_t index, double number, bool excluded);
    // A cell made apart (TextCell, NumberCell, EmptyTextCell).
    void SetMade(size_t index, const PackedCell& made);
    // All but the attribute.
    void Get(size_t index, DataValueType& value) const;
    vb::Variant Value(size_t index) const;
    // The text of a text cell where it lies, or written into `room` for a short decimal (see
    // CellBlock.cpp), valid until the cell or `room` changes; false for any other cell.
    using TextRoom = std::array<char, sizeof(PackedCell::payload_)>;
    bool StoredText(size_t index, std::string_view& text, TextRoom& room) const;
    // The value as a double when it is a number or a text that reads as one; false for an empty
    // or non-numeric cell.
    bool Number(size_t index, double& number) const;
    // Number for `runs` runs of `width` cells, the runs `stride` cells apart from `first` on,
    // appended run by run: a cell that is no number appends a 0 in `numeric` and 0 in `numbers`.
    void Numbers(size_t first, size_t runs, size_t width, size_t stride, std::vector<double>& numbers,
                 std::vector<uint8_t>& numeric) const;

    // Cells made apart from any block (see TakeStorage): a text of up to kCellText bytes, the empty
    // text, a number.
    // Their kinds: a Double, and a text that lies in the payload (see CellBlock.cpp).
    static constexpr uint8_t kDouble = 5, kShortText = 8;
    static constexpr size_t kCellText = sizeof(PackedCell::payload_);
    static PackedCell TextCell(std::string_view text);
    static PackedCell EmptyTextCell() {
        PackedCell cell{};
        cell.kind = kShortText;
        return cell;
    }
    static PackedCell NumberCell(double number) {
        PackedCell cell{};
        cell.kind = kDouble;
        cell.SetPayload(std::bit_cast<uint64_t>(number));
        return cell;
    }
    // For cells written apart, on any threads: the empty block's storage as `count` cells not
    // written yet, the block left without storage; and storage every cell of which is written
    // (by TextCell and NumberCell) taken back by the empty block as its cells.
    CellStorage TakeStorage(size_t count);
    void AdoptStorage(CellStorage cells);

    // `to` takes over what `from` holds; `from` is left empty.
    void Move(size_t from, size_t to);

private:
    void Release(PackedCell& cell);
    // The cell at `index` let go of what it held, to be stored into.
    PackedCell& Emptied(size_t index);
    uint32_t Box(vb::Variant value);

    // The number the text of a text cell reads as; false for none. The finding is kept in the cell.
    bool TextNumber(size_t index, double& number) const;

    // Mutable only for the findings of text cells (PackedCell::textNumber).
    mutable CellStorage cells_;
    std::vector<vb::Variant> boxes_;
    std::vector<uint32_t> freeBoxes_;
};

}  // namespace jxrep
