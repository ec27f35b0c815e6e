// A calculation of a variable, stored in the template and worked out on each record.
#include <algorithm>

#include "fuzz/Application.h"
#include "fuzz/FuzzInput.h"

namespace jxfuzz {

std::vector<std::string> Seeds() {
    return {"V4*2", "(V4+1.5)/3", "IF(V4>2,V4,-V4)", "AVG(V4:V5)", "SQRT(ABS(V4-2.5))^2", "V4 MOD 2"};
}

void Feed(std::string_view bytes) {
    // A template line holds the formula: a line break would only end it.
    std::string formula(bytes.substr(0, 512));
    std::replace_if(
        formula.begin(), formula.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
    ReadAndAppend(MakeApplication(formula), 8);
}

}  // namespace jxfuzz
