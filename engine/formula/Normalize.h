#pragma once
#include <string>

namespace formula {

// Removes blanks, upper-cases, and writes every "-" that is not a sign as "_", the subtraction.
void NormalizeFormula(std::string& formula);

}  // namespace formula
