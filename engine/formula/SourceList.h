#pragma once
// The variables whose values make up a variable's statistics.
#include <string_view>
#include <vector>

namespace formula {

// Variables 3 to fieldCount named by an @XBAR[ or @POP[ formula (ranges expanded), at most 1000;
// the variable itself when the formula is neither or names none.
std::vector<int> GetSourceList(std::string_view formula, int fieldNo, int fieldCount);

}  // namespace formula
