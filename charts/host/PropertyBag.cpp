/*
 * Stores named values in a list and searches it from the front, so the order of writing is kept.
 * Reading, writing and removing share one name comparison, which keeps a name from being stored
 * twice in different case.
 */
#include "charts/host/PropertyBag.h"

#include <algorithm>

namespace jxcharts {
namespace {
bool SameName(std::string_view a, std::string_view b) {
    // Folds only A to Z, independent of the locale; other bytes must match exactly.
    auto fold = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return fold(x) == fold(y); });
}
}  // namespace

// The pointer refers into the list and holds only until the bag changes.
const vb::Variant* PropertyBag::Find(std::string_view name) const {
    for (const auto& [key, value] : entries_)
        if (SameName(key, name)) return &value;
    return nullptr;
}

vb::Variant PropertyBag::ReadProperty(std::string_view name, const vb::Variant& defaultValue) const {
    const vb::Variant* value = Find(name);
    return value ? *value : defaultValue;
}

void PropertyBag::WriteProperty(std::string_view name, const vb::Variant& value) {
    for (auto& [key, stored] : entries_)
        if (SameName(key, name)) {
            // The entry keeps its place and the spelling it was first written with.
            stored = value;
            return;
        }
    entries_.emplace_back(std::string(name), value);
}

void PropertyBag::Remove(std::string_view name) {
    std::erase_if(entries_, [&](const auto& entry) { return SameName(entry.first, name); });
}

std::vector<std::string> PropertyBag::Names() const {
    std::vector<std::string> names;
    for (const auto& entry : entries_) names.push_back(entry.first);
    return names;
}

}  // namespace jxcharts
