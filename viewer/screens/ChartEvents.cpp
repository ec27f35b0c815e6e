#include "viewer/screens/ChartEvents.h"

#include "viewer/screens/RecordRanges.h"

namespace viewer {
namespace {

constexpr int16_t kStartMarker = 0;
constexpr int16_t kEndMarker = 1;
constexpr int16_t kLeftArrow = 37;
constexpr int16_t kRightArrow = 39;

jxrep::jxTibSelection& Range(jxrep::jxTibSelections& ranges, int32_t index) {
    return *ranges.Item(vb::Variant(index));
}

}  // namespace

bool AcceptCompareMarker(int chart, int16_t tibIndex, int32_t newIndex, bool sameField,
                         jxrep::jxTibSelections& ranges) {
    if (chart == 1 && tibIndex == kStartMarker) {
        if (newIndex > Range(ranges, kSecondRange).EndIndex() - 1) return false;
        Range(ranges, kWorkingRange).setStartIndex(newIndex);
        return true;
    }
    if (chart == 1 && tibIndex == kEndMarker)
        return !sameField || newIndex <= Range(ranges, kSecondRange).StartIndex() - 1;
    if (chart == 2 && tibIndex == kEndMarker) {
        if (newIndex < Range(ranges, kFirstRange).StartIndex() + 1) return false;
        Range(ranges, kWorkingRange).setEndIndex(newIndex);
        return true;
    }
    if (chart == 2 && tibIndex == kStartMarker)
        return !sameField || newIndex >= Range(ranges, kFirstRange).EndIndex() + 1;
    return true;
}

std::string RecordInfoText(int32_t record, int32_t total) {
    return "Record " + std::to_string(record) + " of " + std::to_string(total);
}

int32_t ArrowKeyRecord(int16_t keyCode, int32_t currentRecord, int32_t recordCount) {
    if (keyCode == kLeftArrow && currentRecord > 1) return currentRecord - 1;
    if (keyCode == kRightArrow && currentRecord < recordCount) return currentRecord + 1;
    return 0;
}

}  // namespace viewer
