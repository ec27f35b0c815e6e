#pragma once
#include <string_view>

namespace formula {

// How many records (the current one included) one formula's calls look back at: a moving call its
// window (its last argument, 2 without one; @MPREV one more), the time difference 2, a rule test
// 100; 0 for a formula without such calls. Every call counts, nested ones included.
int FormulaLookBack(std::string_view formula);

}  // namespace formula
