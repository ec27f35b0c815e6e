#include "setup/hub/DirEntries.h"

#include "platform/vb/Error.h"

namespace jxsetup {

DirEntry& DirEntries::Add() {
    return *entries_.emplace_back(std::make_unique<DirEntry>());
}

size_t DirEntries::PositionOf(int32_t index) const {
    if (index < 1 || index > Count()) throw vb::Error(9, "DirEntries", "Subscript out of range");
    return static_cast<size_t>(index - 1);
}

DirEntry& DirEntries::Item(int32_t index) {
    return *entries_[PositionOf(index)];
}
const DirEntry& DirEntries::Item(int32_t index) const {
    return *entries_[PositionOf(index)];
}

void DirEntries::Remove(int32_t index) {
    entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(PositionOf(index)));
}

}  // namespace jxsetup
