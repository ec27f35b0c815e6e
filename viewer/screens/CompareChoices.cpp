#include "viewer/screens/CompareChoices.h"

#include "repository/JxRepository.h"

namespace viewer {
namespace {

int32_t NextField(int32_t field, int32_t fieldCount) {
    return field >= fieldCount ? 1 : field + 1;
}

// The first chartable field from `from` on, wrapping once round; 0 when there is none.
int32_t FirstChartableFrom(int32_t from, int32_t fieldCount, const FieldTest& chartable) {
    if (fieldCount < 1) return 0;
    int32_t field = from;
    do {
        if (chartable(field)) return field;
        field = NextField(field, fieldCount);
    } while (field != from);
    return 0;
}

}  // namespace

int32_t ChooseCompareCurrentField(int32_t current, int32_t fieldCount, const FieldTest& chartable) {
    if (current <= 0 || current > fieldCount) current = 1;
    const int32_t found = FirstChartableFrom(current, fieldCount, chartable);
    return found == 0 ? current : found;
}

int32_t ChooseCompareField(bool twoVariables, int32_t current, int32_t compare, int32_t fieldCount,
                           const FieldTest& chartable) {
    if (!twoVariables) return current;
    if (compare != 0 && compare != current) return compare;
    int32_t field = NextField(current, fieldCount);
    for (; field != current; field = NextField(field, fieldCount))
        if (chartable(field)) return field;
    return current;
}

CompareSpans SplitCompareSpans(RecordSpan working, CompareSpans ranges, bool twoVariables) {
    RecordSpan& first = ranges.first;
    RecordSpan& second = ranges.second;
    if (first.start == 0) first.start = working.start;
    if (second.end == 0) second.end = working.end;
    if (twoVariables) {
        first.end = second.end;
        second.start = first.start;
        return ranges;
    }
    const int32_t mid = first.start + (second.end - first.start + 1) / 2;
    // An unset end would otherwise be filled by the chart with its own, lower middle and leave one
    // record in neither range.
    if (first.end > mid || first.end == 0) first.end = mid;
    if (second.start < mid) second.start = mid + 1;
    return ranges;
}

void SplitCompareRanges(jxrep::JxRepository& repository, bool twoVariables) {
    const jxrep::jxTibSelections& ranges = *repository.TibSelections();
    auto span = [&ranges](int32_t index) {
        const jxrep::jxTibSelectionPtr range = ranges.Item(vb::Variant(index));
        return RecordSpan{range->StartIndex(), range->EndIndex()};
    };
    const CompareSpans split = SplitCompareSpans(span(2), {span(3), span(4)}, twoVariables);
    auto store = [&ranges](int32_t index, RecordSpan value) {
        const jxrep::jxTibSelectionPtr range = ranges.Item(vb::Variant(index));
        range->setStartIndex(value.start);
        range->setEndIndex(value.end);
    };
    store(3, split.first);
    store(4, split.second);
}

}  // namespace viewer
