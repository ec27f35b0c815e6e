// @IF, @CHOOSE, @CASE, @NA and @ISNA.
#include "engine/formula/FixedNumber.h"
#include "engine/formula/FunctionFamilies.h"

namespace formula::functions {

double If(const FunctionCall& call) {
    const ValueList v = call.ReplacedValues();
    if (v.size() < 3 || v[0] == kMissing) return kMissing;
    return v[0] == 1 ? v[1] : v[2];
}

double Choose(const FunctionCall& call) {
    const ValueList v = call.ReplacedValues();
    if (v.size() < 2) return kMissing;
    const int k = ToInteger16(v[0]);
    if (k == kMissing) return v[1];
    if (k < 0 || k > static_cast<int>(v.size()) - 2) return kMissing;
    return v[static_cast<size_t>(k) + 1];
}

double Case(const FunctionCall& call) {
    const ValueList v = call.ReplacedValues();
    if (v.size() < 2 || v[0] == kMissing) return kMissing;
    const double x = v[0];
    // Groups of lo, hi, result after x; a short last group takes no part.
    for (size_t g = 1; g + 2 < v.size(); g += 3) {
        if (v[g] <= x && x <= v[g + 1]) return v[g + 2];
    }
    return kMissing;
}

double Na(const FunctionCall&) {
    return kMissing;
}

double IsNa(const FunctionCall& call) {
    double x = kMissing;
    if (!call.StartsWithV(0)) {
        x = call.Plain(0);
    } else if (call.Reference(0) > 0) {
        x = call.Value(0);
    }
    return x == kMissing ? 1 : 0;
}

}  // namespace formula::functions
