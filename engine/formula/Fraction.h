#pragma once
#include <string_view>

namespace formula {

// A whole or decimal number, a fraction ("3/4") or a mixed number ("3 1/4"), with an optional
// leading "-"; -9999 when the text is empty or a part is no number or the denominator is 0.
double ParseFraction(std::string_view text);

}  // namespace formula
