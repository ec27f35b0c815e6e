#include "repository/jxTibSelections.h"

namespace jxrep {

void jxTibSelection::InvalidateIfChanged(int32_t current, int32_t value) {
    if (value == current) return;
    if (auto owner = owner_.lock()) owner->invalidate(mIndex);
}

void jxTibSelection::setStartIndex(int32_t value) {
    InvalidateIfChanged(mStartIndex, value);
    mStartIndex = value;
}

void jxTibSelection::setEndIndex(int32_t value) {
    InvalidateIfChanged(mEndIndex, value);
    mEndIndex = value;
}

const ScriptProperties<jxTibSelection>& jxTibSelection::Properties() {
    using Self = jxTibSelection;
    static const ScriptProperties<Self> table{JX_TIB_SELECTION_PROPERTIES(JX_SCRIPT_PROPERTY)
                                                  JX_TIB_SELECTION_BOUNDS(JX_SCRIPT_PROPERTY)};
    return table;
}

jxTibSelectionPtr jxTibSelections::Add(int32_t StartIndex, int32_t EndIndex,
                                       std::weak_ptr<RangeOwner> Repository) {
    auto range = std::make_shared<jxTibSelection>();
    // Stored before the owner is known, so that creating a range invalidates nothing.
    range->setStartIndex(StartIndex);
    range->setEndIndex(EndIndex);
    range->SetRepository(std::move(Repository));
    ranges_.Add(range);
    range->setIndex(static_cast<int16_t>(ranges_.Count()));
    return range;
}

}  // namespace jxrep
