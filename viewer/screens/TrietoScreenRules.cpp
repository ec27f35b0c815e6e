/*
 * Helpers that work on plain values and touch no controls.
 */
#include "viewer/screens/TrietoScreenRules.h"

#include "platform/vb/Strings.h"

namespace viewer {

int32_t FieldAfterLockedFields(int32_t current, int32_t LockVar, int32_t fieldCount) {
    if (current > 0 && current <= fieldCount) return current;
    // With LockVar 3 and 10 fields, a current of 0 gives 4; with LockVar 10 the sum 11 is cut back
    // to 10.
    const int32_t field = LockVar + 1;
    return field > fieldCount ? fieldCount : field;
}

std::string IntervalCursorTip(const std::string& TipText, int32_t Index, int32_t intervals) {
    return TipText + ": Interval " + std::to_string(Index) + " of " + std::to_string(intervals);
}

bool IntervalKindChanged(const std::string& chosen, const std::string& IntervalType) {
    return vb::UCase(chosen) != vb::UCase(IntervalType);
}

}  // namespace viewer
