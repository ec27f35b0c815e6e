#pragma once
// What the Compare screen compares: the current and the compare field, and the two record ranges
// (3 and 4) cut from the working range 2.
#include <cstdint>
#include <functional>

namespace jxrep {
class JxRepository;
}

namespace viewer {

using FieldTest = std::function<bool(int32_t field)>;

// Out-of-range fields start at 1; then forward, field 1 after the last, to the first chartable one.
// Without any, the field the search started from.
int32_t ChooseCompareCurrentField(int32_t current, int32_t fieldCount, const FieldTest& chartable);
// Single variable: the current field. Two variables: a compare field already chosen (neither 0 nor
// the current field) is kept unchecked; else the next chartable field after the current one, or
// the current field when there is none (which sends the screen back to single-variable mode).
int32_t ChooseCompareField(bool twoVariables, int32_t current, int32_t compare, int32_t fieldCount,
                           const FieldTest& chartable);

struct RecordSpan {
    int32_t start = 0;
    int32_t end = 0;
    bool operator==(const RecordSpan&) const = default;
};
struct CompareSpans {
    RecordSpan first;   // range 3: "Before" or "Left"
    RecordSpan second;  // range 4: "After" or "Right"
    bool operator==(const CompareSpans&) const = default;
};

// Unset outer bounds take the working range's; single variable then halves the span without
// widening either range, two variables make both ranges the same span.
CompareSpans SplitCompareSpans(RecordSpan working, CompareSpans ranges, bool twoVariables);
// The same on the repository's ranges 2, 3 and 4.
void SplitCompareRanges(jxrep::JxRepository& repository, bool twoVariables);

}  // namespace viewer
