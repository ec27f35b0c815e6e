#pragma once
// Cross-reference lists of target variables ("1V3,2V5") and their items, which double as tree keys
// ("P1V3", "T2").
#include <cstdint>
#include <string>
#include <vector>

namespace jxmerge {

// Item 0 is the number of items n as text; items 1 to n are the pieces, empty ones kept.
struct CountedList {
    int16_t count = 0;
    std::vector<std::string> items;  // items[0] is unused so that item i is items[i]

    const std::string& Item(int i) const { return items.at(static_cast<size_t>(i)); }
};

CountedList SplitXRef(const std::string& text);
// Items 1 to n joined with ",".
std::string JoinXRef(const CountedList& list);
// The number before the first "V" of the item with everything up to its first "P" dropped; the item
// is rewritten to that text. 0 for an item without "V". Above 32767 raises 6.
int16_t XRefSourceNo(std::string& item);
// The number after the first "C", else after the first "V", else 0. Above 32767 raises 6.
int16_t XRefVariableNo(const std::string& item);
// The same reading on a copy, for callers that keep the item as it was.
int16_t SourceNoOf(std::string item);

}  // namespace jxmerge
