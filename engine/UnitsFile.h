#pragma once
// The units of measure file JXUNITS.SYS in the system folder: one line per unit, the description,
// a comma and the unit, each line ended by CR LF. The global settings editor writes it; the
// variable editor reads its pick list from it.
#include <string>
#include <string_view>
#include <vector>

namespace jxaccess {

struct UnitOfMeasure {
    std::string unit;
    std::string description;
    bool operator==(const UnitOfMeasure&) const = default;
};

// The system folder's JXUNITS.SYS.
std::string UnitsFilePath();
// The lines of the text up to its last CR LF, each split by SplitDelimitedLine: field 1 the
// description, field 2 the unit (empty for a line of one field).
std::vector<UnitOfMeasure> ParseUnits(std::string_view text);
// The file's units; a missing file gives none. Raises a file that cannot be read.
std::vector<UnitOfMeasure> ReadUnitsFile(std::string_view path);
// The bytes of the file; an empty list gives none.
std::string UnitsFileText(const std::vector<UnitOfMeasure>& units);
// Replaces the file in one step; on failure the old file stays and the error is raised.
void WriteUnitsFile(std::string_view path, const std::vector<UnitOfMeasure>& units);

}  // namespace jxaccess
