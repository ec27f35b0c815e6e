/*
 * Rewrites a formula in one pass, deciding on each "-" from the last character already written.
 * Since blanks are dropped first, "A - -B" becomes "A_-B".
 */
#include "engine/formula/Normalize.h"

#include <string_view>

namespace formula {

void NormalizeFormula(std::string& formula) {
    std::string out;
    out.reserve(formula.size());
    for (char c : formula) {
        if (c == ' ') continue;
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        constexpr std::string_view kBeforeSign = "*/+_^,[(=<>";
        // A "-" at the start or after one of these characters is a sign and stays. The set
        // includes "_", so that a sign right after a subtraction is recognised.
        if (c == '-' && !out.empty() && kBeforeSign.find(out.back()) == std::string_view::npos) c = '_';
        out += c;
    }
    formula = std::move(out);
}

}  // namespace formula
