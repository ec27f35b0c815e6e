#pragma once
// A row looked up in a worksheet whose first row names the columns: the first row whose key cell
// equals the value, else the last "ELSE" row.
#include <functional>
#include <string>

#include "platform/vb/Variant.h"

namespace jxtool {

// The key column is a number, one or two letters (A = 1, AA = 27) or a column name ignoring case;
// Null or an unknown column finds nothing. Returns Array(n, text 1 ... text n) of the row found,
// else Array(0). `betweenRows` runs after each row scanned. A column number below 1 raises 3265.
vb::Variant WorksheetLookup(const std::string& workbook, const std::string& sheet,
                            const vb::Variant& fieldName, const std::string& value,
                            const std::function<void()>& betweenRows);

}  // namespace jxtool
