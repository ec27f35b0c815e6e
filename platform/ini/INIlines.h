#pragma once
// One line of an INI-style file and the ordered list of them. The classes give no meaning to
// sections or keys: callers walk the list after a load or fill it before a save.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/ini/IndirectIterator.h"

namespace ini {

struct INIline {
    std::string Group;    // the section header the line belongs to ("[GENERAL]")
    std::string Section;  // the key; on a header line the header again
    std::string Value;
};

// 1-based, no keys, duplicates allowed, file order.
class INIlines {
public:
    INIline& Add(std::string group, std::string section, std::string value);
    void Clear() { lines_.clear(); }
    // A position outside 1..Count raises error 9.
    INIline& Item(int32_t index);
    const INIline& Item(int32_t index) const;
    int32_t Count() const { return static_cast<int32_t>(lines_.size()); }
    void Remove(int32_t index);

    // Each line lives on the heap, so a reference from Add or Item stays valid while others come.
    using iterator = IndirectIterator<std::vector<std::unique_ptr<INIline>>::const_iterator, INIline>;
    iterator begin() const { return iterator(lines_.begin()); }
    iterator end() const { return iterator(lines_.end()); }

private:
    size_t PositionOf(int32_t index) const;

    std::vector<std::unique_ptr<INIline>> lines_;
};

}  // namespace ini
