#pragma once
// The entries of one directory list: a title, a template path and an access right each.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/ini/IndirectIterator.h"

namespace jxsetup {

struct DirEntry {
    std::string Title;
    std::string Filename;
    std::string AccessRights;  // "R" read only, anything else read/write
    bool FileExists = false;
};

// 1-based; an entry keeps its place when others are added, so grid rows can refer to it by index.
class DirEntries {
public:
    DirEntry& Add();
    // A position outside 1..Count raises error 9.
    DirEntry& Item(int32_t index);
    const DirEntry& Item(int32_t index) const;
    int32_t Count() const { return static_cast<int32_t>(entries_.size()); }
    void Remove(int32_t index);

    using iterator = ini::IndirectIterator<std::vector<std::unique_ptr<DirEntry>>::const_iterator, DirEntry>;
    iterator begin() const { return iterator(entries_.begin()); }
    iterator end() const { return iterator(entries_.end()); }

private:
    size_t PositionOf(int32_t index) const;

    std::vector<std::unique_ptr<DirEntry>> entries_;
};

}  // namespace jxsetup
