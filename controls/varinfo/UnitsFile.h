#pragma once
// The units of measure of the global settings: one "description, unit" line each.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace jxvarinfo {

struct UnitEntry {
    std::string Unit;
    std::string Description;
};

// The units file's name in the system folder; found without regard to letter case, since the
// global editor writes it in capitals.
inline constexpr const char* kUnitsFileName = "jxunits.sys";

// Entries in file order followed by one empty entry. Text after the last CR LF is ignored; a line
// with fewer than two fields holds no unit and is skipped.
std::vector<UnitEntry> ParseUnits(std::string_view text);
// The file of the system folder parsed; nothing when there is none.
std::optional<std::vector<UnitEntry>> ReadUnitsFile();
// How the units combo lists an entry: "unit | description", or the unit alone.
std::string UnitItemText(const UnitEntry& entry);
// What a picked item leaves in the combo: the trimmed text before "|" (the whole text without one).
std::string UnitOfItem(std::string_view item);

}  // namespace jxvarinfo
