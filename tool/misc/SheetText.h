#pragma once
// One worksheet of a workbook as rows of text, for lookups that compare and return cells as text.
// The format is chosen by the file's content: .xlsx (a zip package) or .xls (BIFF5 and BIFF8).
#include <string>
#include <vector>

namespace jxtool {

// Rows from the sheet's first row; every row as long as the widest one, empty cells "". A missing
// or unreadable workbook, or no sheet of that name (ignoring case), raises a data-access error.
std::vector<std::vector<std::string>> ReadSheetText(const std::string& workbook, const std::string& sheet);

}  // namespace jxtool
