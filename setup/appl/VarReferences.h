#pragma once
// Variable references ("V" and a number) in formulas, lookups, ranges and the application settings:
// the delete check, and ranges written out and back when variables are inserted or moved.
#include <cctype>
#include <string>
#include <vector>

#include "setup/appl/EditorState.h"

namespace jxappl {

// A digit of a variable number.
inline bool IsDigit(char c) {
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

// True when nothing refers to variable `varNo`; otherwise the user has been told where.
bool Verify_Delete(const EditorState& state, int varNo);

// Every well-formed range Va..Vb (a not above b) written out as Va,Va+1,...,Vb; all other text
// stays, its case and blanks included. `calc` receives the result too.
std::string ExpandCalcRange(std::string& calc);
// The same expansion, then NormalizeCalc. Position and direction of the caller's change do not
// matter to the result.
std::string ExpandCalcRangeTest(std::string& calc, int varNo, bool direction);
// Lists of three or more references written back with ranges: the arguments of the list functions
// (@SUM, @COUNT, @MIN, @MAX, @AVG, @RANGE, @SD) sorted, every other list in its own order.
std::string CollapseCalcRange(std::string& calc);
// The numbers sorted ascending as references and ranges joined by commas.
std::string SortandCompress(std::vector<int> numbers);
// The numbers in their order, consecutive ascending runs written as SortandCompress writes them.
std::string CompressRuns(const std::vector<int>& numbers);
// Upper case, without any blank.
std::string NormalizeCalc(std::string& calc);

}  // namespace jxappl
