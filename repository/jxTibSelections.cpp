/*
 * Holds the record ranges and tells the repository when a bound changes. Both bound setters call
 * InvalidateIfChanged before they store, and Add connects a range to its owner only once its
 * bounds are set.
 */
#include "repository/jxTibSelections.h"

namespace jxrep {

void jxTibSelection::InvalidateIfChanged(int32_t current, int32_t value) {
    if (value == current) return;
    // The lock gives null when no owner was set or it has gone; the setter then just stores the
    // bound.
    if (auto owner = owner_.lock()) owner->invalidate(Index_);
}

void jxTibSelection::setStartIndex(int32_t value) {
    InvalidateIfChanged(StartIndex_, value);
    StartIndex_ = value;
}

void jxTibSelection::setEndIndex(int32_t value) {
    InvalidateIfChanged(EndIndex_, value);
    EndIndex_ = value;
}

const com::PropertyTable<jxTibSelection>& jxTibSelection::Properties() {
    using Self = jxTibSelection;
    static const com::PropertyTable<Self> table{JX_TIB_SELECTION_PROPERTIES(JX_PROPERTY_ENTRY)
                                                    JX_TIB_SELECTION_BOUNDS(JX_PROPERTY_ENTRY)};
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
    // Count now includes this range, giving the 1-based number that is later passed to invalidate.
    range->setIndex(static_cast<int16_t>(ranges_.Count()));
    return range;
}

}  // namespace jxrep
