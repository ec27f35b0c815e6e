/*
 * Packs variant values into small cells of a kind, a text length and a 64-bit payload, and reads
 * them back as values, texts or numbers. What fits the payload lies in it; anything else goes to a
 * slot of a side table, and the cell keeps the slot's number. The setters go through Emptied,
 * which gives an old slot back, and then pack; readers branch on the kind. Short plain decimals
 * are held as digits and layout, so their number needs no parsing and their text can be written
 * again exactly. For other texts, the first search for a number leaves its finding in the cell.
 */
#include "repository/CellBlock.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cstddef>
#include <cstring>
#include <optional>
#include <string>
#include <variant>

#include "platform/vb/Conversions.h"
#include "platform/vb/Error.h"

namespace jxrep {
namespace {

// A cell's kind is the index of the Variant alternative it holds, except for these two.
constexpr uint8_t ShortText = CellBlock::kShortText;  // the text itself lies in the payload
constexpr uint8_t Boxed = 255;                        // the payload is a slot of the side table
constexpr uint8_t Decimal = 254;                      // a short plain decimal, see DecimalPayload

// What a text cell's text reads as (PackedCell::textNumber), found by the first reader to ask and
// then kept: readers on several threads at once each find the same.
enum TextFinding : uint8_t { kNotFound = 0, kNoNumber = 1, kPlainDecimal = 2, kOtherNumber = 3 };

TextFinding Found(const PackedCell& cell) {
    // The cast is needed because atomic_ref takes a non-const object. Relaxed order is enough: the
    // finding concerns text that readers do not change, and no other data is published through it.
    return static_cast<TextFinding>(
        std::atomic_ref<uint8_t>(const_cast<uint8_t&>(cell.textNumber)).load(std::memory_order_relaxed));
}
void Keep(PackedCell& cell, TextFinding finding) {
    std::atomic_ref<uint8_t>(cell.textNumber).store(finding, std::memory_order_relaxed);
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

constexpr double Powers[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                             1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

// The nearest double to a plain decimal ("-12.50"): its digits as an integer and the power of ten
// of its decimals are both exact, so one division rounds once, as the full reader does; other
// texts (exponents, radix literals, longer digit runs, anything not a number) go to that reader.
std::optional<double> PlainDecimal(std::string_view text) {
    // Integers of 15 digits stay below 2^53, about 9.007e15, and so convert to a double without
    // rounding; 16 digits can exceed it.
    constexpr ptrdiff_t MostDigits = 15;
    const char* p = text.data();
    const char* end = p + text.size();
    while (p < end && IsBlank(*p)) ++p;
    while (end > p && IsBlank(end[-1])) --end;
    bool negative = false;
    if (p < end && (*p == '-' || *p == '+')) negative = *p++ == '-';
    // Digits and at most one point; 16 digits still fit the integer, and are then refused.
    if (end - p > MostDigits + 1) return std::nullopt;
    const char* const first = p;
    const char* point = nullptr;
    uint64_t digits = 0;
    for (; p < end; ++p) {
        const unsigned digit = static_cast<unsigned char>(*p) - unsigned{'0'};
        if (digit < 10) {
            digits = digits * 10 + digit;
        } else if (*p == '.' && !point) {
            point = p;
        } else {
            return std::nullopt;
        }
    }
    const ptrdiff_t count = (end - first) - (point ? 1 : 0);
    if (count == 0 || count > MostDigits) return std::nullopt;
    // For "-12.50" digits is 1250 and two characters follow the point, so 1250 / 100 = 12.5,
    // negated last. "5." has no decimals and is divided by 1.
    const double value = static_cast<double>(digits) / Powers[point ? end - point - 1 : 0];
    return negative ? -value : value;
}

// A short text that PlainDecimal reads, with spaces only around it, held as what writes it again:
// its digits as one integer (bits 0-31), how many digits (32-35), how many come before the point
// (36-39; kNoPoint without one), its sign (40-41: none, '-', '+') and the spaces before it (44-47);
// the spaces after it are what the cell's text length leaves. Its number is then PlainDecimal's.
constexpr uint64_t kNoPoint = 15;
enum DecimalSign : uint64_t { kUnsigned = 0, kMinus = 1, kPlus = 2 };

// For " -1.50" the fields are digits 150, count 3, point 1, sign kMinus and one leading space. The
// count preserves zeros in front: "007" is digits 7 with count 3. Tabs and exponents give no
// payload, so TextCell stores such texts character by character.
std::optional<uint64_t> DecimalPayload(std::string_view text) {
    if (text.size() > CellBlock::kCellText) return std::nullopt;
    size_t p = 0, end = text.size();
    while (p < end && text[p] == ' ') ++p;
    const uint64_t leading = p;
    while (end > p && text[end - 1] == ' ') --end;
    uint64_t sign = kUnsigned;
    if (p < end && (text[p] == '-' || text[p] == '+')) sign = text[p++] == '-' ? kMinus : kPlus;
    uint64_t digits = 0, count = 0, point = kNoPoint;
    for (; p < end; ++p) {
        const unsigned digit = static_cast<unsigned char>(text[p]) - unsigned{'0'};
        if (digit < 10) {
            digits = digits * 10 + digit;
            ++count;
        } else if (text[p] == '.' && point == kNoPoint) {
            point = count;
        } else {
            return std::nullopt;
        }
    }
    if (count == 0) return std::nullopt;
    return digits | count << 32 | point << 36 | sign << 40 | leading << 44;
}

uint64_t BitField(uint64_t payload, int first, int width) {
    return (payload >> first) & ((uint64_t{1} << width) - 1);
}

double DecimalNumber(uint64_t payload) {
    const uint64_t count = BitField(payload, 32, 4), point = BitField(payload, 36, 4);
    // Digits 150 with count 3 and point 1 have 3 - 1 = 2 decimals and give 1.5. The same single
    // division as in PlainDecimal yields the same double.
    const double value =
        static_cast<double>(BitField(payload, 0, 32)) / Powers[point == kNoPoint ? 0 : count - point];
    return BitField(payload, 40, 2) == kMinus ? -value : value;
}

std::string_view DecimalText(const PackedCell& cell, CellBlock::TextRoom& room) {
    const uint64_t payload = cell.Payload();
    uint64_t digits = BitField(payload, 0, 32);
    const uint64_t count = BitField(payload, 32, 4), point = BitField(payload, 36, 4),
                   sign = BitField(payload, 40, 2);
    char* out = room.data();
    out = std::fill_n(out, BitField(payload, 44, 4), ' ');
    if (sign != kUnsigned) *out++ = sign == kMinus ? '-' : '+';
    const size_t width = count + (point == kNoPoint ? 0 : 1);
    // Filled from the right, since the digits come off the integer lowest first: 150 with point 1
    // gives '0', '5', '.', '1'. Once the integer is used up, the places left become '0', which
    // brings back leading zeros.
    for (size_t i = width; i-- > 0;) {
        if (point != kNoPoint && i == point) {
            out[i] = '.';
        } else {
            out[i] = static_cast<char>('0' + digits % 10);
            digits /= 10;
        }
    }
    out += width;
    std::fill(out, room.data() + cell.textLength, ' ');
    return std::string_view(room.data(), cell.textLength);
}

// These must match the order of the alternatives in the Variant's storage, because PackInPlace
// stores that index as the kind. Index 9 has no name here, and its values go to the side table.
constexpr size_t EmptyIndex = 0, NullIndex = 1, IntegerIndex = 2, LongIndex = 3, SingleIndex = 4,
                 DoubleIndex = 5, CurrencyIndex = 6, DateIndex = 7, StringIndex = 8, ErrorIndex = 10,
                 BooleanIndex = 11, ByteIndex = 12;
static_assert(DoubleIndex == CellBlock::kDouble);

// Copies the object's bytes to the front of a zeroed word. FromBits takes them from the same
// place, so the pair agrees for narrow types on either byte order.
template <class T>
uint64_t Bits(const T& value) {
    static_assert(sizeof(T) <= sizeof(uint64_t));
    uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof(T));
    return bits;
}

template <class T>
T FromBits(uint64_t bits) {
    T value{};
    std::memcpy(&value, &bits, sizeof(T));
    return value;
}

// Packs the value in place when it fits; false when it needs a slot.
bool PackInPlace(const vb::Variant& value, PackedCell& cell) {
    const auto& v = value.storage();
    cell.kind = static_cast<uint8_t>(v.index());
    cell.textLength = 0;
    switch (v.index()) {
        case EmptyIndex:
        case NullIndex: cell.SetPayload(0); return true;
        case IntegerIndex: cell.SetPayload(Bits(std::get<int16_t>(v))); return true;
        case LongIndex: cell.SetPayload(Bits(std::get<int32_t>(v))); return true;
        case SingleIndex: cell.SetPayload(Bits(std::get<float>(v))); return true;
        case DoubleIndex: cell.SetPayload(Bits(std::get<double>(v))); return true;
        case CurrencyIndex: cell.SetPayload(Bits(std::get<vb::Currency>(v).scaled)); return true;
        case DateIndex: cell.SetPayload(Bits(std::get<vb::Date>(v).serial)); return true;
        case ErrorIndex: cell.SetPayload(Bits(std::get<vb::ErrorValue>(v).scode)); return true;
        case BooleanIndex: cell.SetPayload(Bits(std::get<bool>(v))); return true;
        case ByteIndex: cell.SetPayload(Bits(std::get<uint8_t>(v))); return true;
        case StringIndex: {
            const std::string& text = std::get<std::string>(v);
            if (text.size() > CellBlock::kCellText) return false;
            const PackedCell packed = CellBlock::TextCell(text);
            cell.kind = packed.kind;
            cell.SetPayload(packed.Payload());
            cell.textLength = packed.textLength;
            return true;
        }
        default: return false;
    }
}

}  // namespace

// Expects at most kCellText characters: a longer text would be cut to that length without an
// error, so SetText and PackInPlace test the size first.
PackedCell CellBlock::TextCell(std::string_view text) {
    PackedCell cell{};
    cell.textLength = static_cast<uint8_t>(std::min(text.size(), kCellText));
    if (const std::optional<uint64_t> decimal = DecimalPayload(text)) {
        cell.kind = Decimal;
        cell.SetPayload(*decimal);
        return cell;
    }
    cell.kind = kShortText;
    // The text's bytes in the payload's memory order, without a call to copy a few bytes.
    uint64_t bytes = 0;
    if constexpr (std::endian::native == std::endian::little) {
        // "ab" becomes 0x6261: the first character goes to the lowest byte, which comes first in
        // memory on this byte order.
        for (size_t i = 0; i < cell.textLength; ++i)
            bytes |= uint64_t{static_cast<uint8_t>(text[i])} << (8 * i);
    } else if (cell.textLength > 0) {
        std::memcpy(&bytes, text.data(), cell.textLength);
    }
    cell.SetPayload(bytes);
    return cell;
}

void CellBlock::resize(size_t count) {
    // Only boxed cells have anything to let go of.
    if (boxes_.size() > freeBoxes_.size())
        for (size_t i = count; i < cells_.size(); ++i) Release(cells_[i]);
    const size_t kept = std::min(count, cells_.size());
    cells_.resize(count);
    std::fill(cells_.begin() + static_cast<ptrdiff_t>(kept), cells_.end(), PackedCell{});
    // With no cells left, no slot number is in use and the side table can go. Otherwise it keeps
    // its length, because the remaining boxed cells refer to slots by position.
    if (cells_.empty()) {
        boxes_.clear();
        freeBoxes_.clear();
    }
}

void CellBlock::clear() {
    resize(0);
}

// Empties the slot at once, so that a long text's memory is not held, and queues it for Box to use
// again. Changing the kind makes a second call do nothing, so that a slot is not queued twice.
void CellBlock::Release(PackedCell& cell) {
    if (cell.kind != Boxed) return;
    auto slot = static_cast<uint32_t>(cell.Payload());
    boxes_[slot] = vb::Variant();
    freeBoxes_.push_back(slot);
    cell.kind = EmptyIndex;
}

// Reuses the slot freed last, or else appends. The returned number must end up in exactly one
// cell, since Release frees the slot without counting references.
uint32_t CellBlock::Box(vb::Variant value) {
    if (!freeBoxes_.empty()) {
        uint32_t slot = freeBoxes_.back();
        freeBoxes_.pop_back();
        boxes_[slot] = std::move(value);
        return slot;
    }
    boxes_.push_back(std::move(value));
    return static_cast<uint32_t>(boxes_.size() - 1);
}

PackedCell& CellBlock::Emptied(size_t index) {
    PackedCell& cell = cells_[index];
    // Release must run while the payload still holds the old slot number. The finding is cleared
    // because it described the old text; kept, it could make a new number read as none.
    Release(cell);
    cell.textNumber = kNotFound;
    return cell;
}

void CellBlock::Set(size_t index, const DataValueType& value) {
    PackedCell& cell = Emptied(index);
    if (!PackInPlace(value.Value, cell)) {
        cell.SetPayload(Box(value.Value));
        cell.kind = Boxed;
    }
    cell.excluded = value.Excluded ? 1 : 0;
}

// Hands the buffer out and leaves the block with a new, empty one. A block that still has cells
// raises SubscriptOutOfRange, so no boxed cell is parted from its side table.
CellStorage CellBlock::TakeStorage(size_t count) {
    if (!cells_.empty()) throw vb::Error(vb::err::SubscriptOutOfRange);
    CellStorage cells = std::move(cells_);
    cells_ = CellStorage();
    cells.resize(count);
    return cells;
}

// The counterpart of TakeStorage. The cells handed over must not be of kind Boxed, because the
// side table is emptied here and their slot numbers would point at nothing.
void CellBlock::AdoptStorage(CellStorage cells) {
    if (!cells_.empty()) throw vb::Error(vb::err::SubscriptOutOfRange);
    cells_ = std::move(cells);
    boxes_.clear();
    freeBoxes_.clear();
}

void CellBlock::SetText(size_t index, std::string_view text, bool excluded) {
    PackedCell& cell = Emptied(index);
    if (text.size() <= kCellText) {
        // The assignment replaces the whole cell, so excluded has to be set afterwards, as in
        // SetDouble.
        cell = TextCell(text);
    } else {
        cell.SetPayload(Box(vb::Variant(std::string(text))));
        cell.kind = Boxed;
        cell.textLength = 0;
    }
    cell.excluded = excluded ? 1 : 0;
}

// Copies the ready cell with its excluded mark and finding. A boxed one must not be passed: two
// cells would then share a slot.
void CellBlock::SetMade(size_t index, const PackedCell& made) {
    Emptied(index) = made;
}

void CellBlock::SetDouble(size_t index, double number, bool excluded) {
    PackedCell& cell = Emptied(index);
    cell = NumberCell(number);
    cell.excluded = excluded ? 1 : 0;
}

vb::Variant CellBlock::Value(size_t index) const {
    const PackedCell& cell = cells_[index];
    switch (cell.kind) {
        case EmptyIndex: return {};
        case NullIndex: return vb::Variant::Null();
        case IntegerIndex: return FromBits<int16_t>(cell.Payload());
        case LongIndex: return FromBits<int32_t>(cell.Payload());
        case SingleIndex: return FromBits<float>(cell.Payload());
        case DoubleIndex: return FromBits<double>(cell.Payload());
        case CurrencyIndex: return vb::Currency{FromBits<int64_t>(cell.Payload())};
        case DateIndex: return vb::Date{FromBits<double>(cell.Payload())};
        case ErrorIndex: return vb::ErrorValue{FromBits<int32_t>(cell.Payload())};
        case BooleanIndex: return FromBits<bool>(cell.Payload());
        case ByteIndex: return FromBits<uint8_t>(cell.Payload());
        case ShortText: return std::string(cell.PayloadBytes(), cell.textLength);
        case Decimal: {
            TextRoom room;
            return std::string(DecimalText(cell, room));
        }
        default: return boxes_[static_cast<uint32_t>(cell.Payload())];
    }
}

// Gives false, with text unchanged, when the cell holds no text. The view points into room, into
// the cell or into the side table, so writing to the block or to room can invalidate it.
bool CellBlock::StoredText(size_t index, std::string_view& text, TextRoom& room) const {
    const PackedCell& cell = cells_[index];
    if (cell.kind == Decimal) {
        text = DecimalText(cell, room);
        return true;
    }
    if (cell.kind == ShortText) {
        text = std::string_view(cell.PayloadBytes(), cell.textLength);
        return true;
    }
    if (cell.kind != Boxed) return false;
    const auto* boxed = std::get_if<std::string>(&boxes_[static_cast<uint32_t>(cell.Payload())].storage());
    if (boxed) text = *boxed;
    return boxed != nullptr;
}

void CellBlock::Get(size_t index, DataValueType& value) const {
    value.Value = Value(index);
    value.Excluded = cells_[index].excluded != 0;
}

// Plain numeric kinds and decimals are converted directly, texts go to TextNumber, and the rest
// follow the general rules of IsNumeric and CDbl. On false, number is left as it was.
bool CellBlock::Number(size_t index, double& number) const {
    const PackedCell& cell = cells_[index];
    switch (cell.kind) {
        case EmptyIndex: return false;
        case IntegerIndex: number = FromBits<int16_t>(cell.Payload()); return true;
        case LongIndex: number = FromBits<int32_t>(cell.Payload()); return true;
        case SingleIndex: number = FromBits<float>(cell.Payload()); return true;
        case DoubleIndex: number = FromBits<double>(cell.Payload()); return true;
        case Decimal: number = DecimalNumber(cell.Payload()); return true;
        case ShortText: return TextNumber(index, number);
        case Boxed:
            if (boxes_[static_cast<uint32_t>(cell.Payload())].IsString()) return TextNumber(index, number);
            [[fallthrough]];
        default: {
            vb::Variant value = Value(index);
            if (!vb::IsNumeric(value)) return false;
            number = vb::CDbl(value);
            return true;
        }
    }
}

// Meant for text cells alone, as the result of StoredText is not tested. "1e3" fails PlainDecimal
// at first, is read as 1000 by ParseNumber and kept as kOtherNumber, so later calls go straight to
// ParseNumber.
bool CellBlock::TextNumber(size_t index, double& number) const {
    PackedCell& cell = cells_[index];
    TextFinding finding = Found(cell);
    if (finding == kNoNumber) return false;
    std::string_view text;
    TextRoom room;
    StoredText(index, text, room);
    if (finding != kOtherNumber) {
        if (const std::optional<double> plain = PlainDecimal(text)) {
            if (finding == kNotFound) Keep(cell, kPlainDecimal);
            number = *plain;
            return true;
        }
    }
    // As IsNumeric and CDbl read a text, in one parse for both.
    std::optional<double> read;
    // An error raised while parsing counts as no number and is remembered as such.
    try {
        read = vb::ParseNumber(text);
    } catch (const vb::Error&) {
    }
    if (finding == kNotFound) Keep(cell, read ? kOtherNumber : kNoNumber);
    if (read) number = *read;
    return read.has_value();
}

// Appends runs * width entries to both vectors, which must be equally long on entry, since one
// offset serves both. A cell without a number gets 0 in each.
void CellBlock::Numbers(size_t first, size_t runs, size_t width, size_t stride, std::vector<double>& numbers,
                        std::vector<uint8_t>& numeric) const {
    const size_t written = numbers.size();
    const size_t count = runs * width;
    numbers.resize(written + count);
    numeric.resize(written + count);
    double* const number = numbers.data() + written;
    uint8_t* const isNumber = numeric.data() + written;
    // One pass over the cells, run after run, without a loop per run: runs are often one cell.
    size_t index = first;
    size_t inRun = 0;
    // A column's cells lie a row apart: asked for a few rows ahead, they are in the cache when read.
    constexpr size_t kRowsAhead = 32;
    const size_t ahead = kRowsAhead * stride;
    for (size_t i = 0; i < count; ++i) {
        const PackedCell& cell = cells_[index];
        if (index + ahead < cells_.size()) __builtin_prefetch(&cells_[index + ahead]);
        double found = 0;
        bool isFound = false;
        if (cell.kind == DoubleIndex) {
            found = FromBits<double>(cell.Payload());
            isFound = true;
        } else if (cell.kind == ShortText && Found(cell) == kNoNumber) {
            isFound = false;
        } else if (cell.kind == Decimal) {
            found = DecimalNumber(cell.Payload());
            isFound = true;
        } else {
            isFound = Number(index, found);
        }
        number[i] = isFound ? found : 0;
        isNumber[i] = isFound ? 1 : 0;
        if (++inRun == width) {
            inRun = 0;
            // Steps from the last cell of a run to the first of the next: with stride 5 and width
            // 2, cells 10 and 11 are followed by 11 + 5 - 2 + 1 = 15.
            index += stride - width + 1;
        } else {
            ++index;
        }
    }
}

void CellBlock::Move(size_t from, size_t to) {
    // Without this, moving a cell onto itself would release and then blank it.
    if (from == to) return;
    Release(cells_[to]);
    cells_[to] = cells_[from];
    // The slot number now belongs to the target, so the source is overwritten without Release,
    // which would free the slot under it.
    cells_[from] = PackedCell{};
}

}  // namespace jxrep
