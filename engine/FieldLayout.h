#pragma once
// Where each variable lies in a record, built when a template is read, written or copied; the
// record code reads fields through it, never through the Field objects.
#include <algorithm>
#include <string>
#include <vector>

namespace jxaccess {

struct FieldLayoutEntry {
    std::string Type;  // the type letter
    int Pos = 0;       // first byte in the record, counting from 1 (byte 1 is the deletion flag)
    int Length = 0;
    std::string Mask;  // numeric types: the number mask
    std::string Calc;  // numeric types: the formula
};

// Entries numbered like Fields, from 1; entry 0 is unused.
using FieldLayout = std::vector<FieldLayoutEntry>;

// The entry of variable `index` among `fieldCount` variables; null when it names none.
inline const FieldLayoutEntry* LayoutEntry(const FieldLayout& layout, int fieldCount, int index) {
    const int count = std::min<int>(fieldCount, static_cast<int>(layout.size()) - 1);
    if (index < 1 || index > count) return nullptr;
    return &layout[static_cast<size_t>(index)];
}

}  // namespace jxaccess
