/*
 * Keeps one shared entry for each distinct cell format, found by hash and counted by holders. Hold
 * returns the id of an equal format or stores a new one, and Drop, reached when a count falls to
 * zero, frees the id for the next Hold.
 */
#include "platform/qt/grid/CellFormats.h"

#include <functional>

namespace jxgrid {

namespace {

// Equal formats must hash alike, or Hold would store a second copy and Drop would miss the entry
// in byHash_.
size_t HashOf(const CellFormat& format) {
    size_t hash = 0;
    auto mix = [&hash](size_t value) { hash ^= value + 0x9e3779b97f4a7c15ull + (hash << 6) + (hash >> 2); };
    mix(format.backColor);
    mix(format.foreColor);
    mix(static_cast<size_t>(format.bold) | static_cast<size_t>(static_cast<uint32_t>(format.alignment)) << 1);
    mix(std::hash<const vb::Object*>()(format.picture.get()));
    mix(static_cast<uint32_t>(format.pictureAlignment));
    mix(std::hash<double>()(format.floodPercent));
    mix(format.floodColor);
    const CellBorder& border = format.border;
    mix(border.color);
    mix(static_cast<size_t>(border.left) | static_cast<size_t>(border.top) << 8 |
        static_cast<size_t>(border.right) << 16 | static_cast<size_t>(border.bottom) << 24);
    return hash;
}

}  // namespace

CellFormats::CellFormats() {
    // Entry 0 is the default format, which kNone names; it never enters byHash_.
    entries_.emplace_back();
}

CellFormats::Id CellFormats::Hold(const CellFormat& format) {
    if (format == entries_[kNone].format) return kNone;
    const size_t hash = HashOf(format);
    // Different formats can share a hash, so the formats themselves are compared.
    for (auto [it, end] = byHash_.equal_range(hash); it != end; ++it) {
        Entry& entry = entries_[it->second];
        if (entry.format == format) {
            ++entry.holders;
            return it->second;
        }
    }
    Id id;
    if (unused_.empty()) {
        id = static_cast<Id>(entries_.size());
        entries_.push_back({format, 1});
    } else {
        id = unused_.back();
        unused_.pop_back();
        entries_[id] = {format, 1};
    }
    byHash_.emplace(hash, id);
    return id;
}

void CellFormats::Drop(Id id) {
    Entry& entry = entries_[id];
    // Looks the id up by the hash of the stored format, so this must run before that format is
    // reset.
    for (auto [it, end] = byHash_.equal_range(HashOf(entry.format)); it != end; ++it) {
        if (it->second == id) {
            byHash_.erase(it);
            break;
        }
    }
    entry.format = CellFormat();  // lets a picture go with its last cell
    unused_.push_back(id);
}

void CellFormats::Clear() {
    // Keeps entry 0, so kNone stays valid.
    entries_.resize(1);
    unused_.clear();
    byHash_.clear();
}

}  // namespace jxgrid
