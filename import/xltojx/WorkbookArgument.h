#pragma once
// The workbook the program was started with: its arguments joined by single blanks, trimmed, one
// pair of enclosing double quotes removed; "" when there is none.
#include <string>
#include <vector>

namespace xltojx {

std::string WorkbookArgument(const std::vector<std::string>& arguments);

}  // namespace xltojx
