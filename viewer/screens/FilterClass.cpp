/*
 * Keeps an ordered list of field indexes and finds or creates the one filter object the
 * ViewerState holds.
 */
#include "viewer/screens/FilterClass.h"

#include "platform/vb/Error.h"
#include "viewer/shell/ViewerState.h"

namespace viewer {
namespace {

constexpr int32_t kSubscriptOutOfRange = 9;

}  // namespace

void FilterClass::AddItem(int16_t Item) {
    items_.push_back(Item);
}

void FilterClass::Clear() {
    items_.clear();
}

void FilterClass::RemoveItem(int16_t Index) {
    if (Index < 1 || Index > ItemCount()) return;
    items_.erase(items_.begin() + (Index - 1));
}

// Shared by reading and writing, so both refuse the same positions: with three items, 3 becomes
// offset 2, while 0 and 4 throw.
std::size_t FilterClass::Position(int16_t Index) const {
    if (Index < 1 || Index > ItemCount()) throw vb::Error(kSubscriptOutOfRange);
    return static_cast<std::size_t>(Index - 1);
}

int16_t FilterClass::List(int16_t Index) const {
    return items_[Position(Index)];
}

void FilterClass::setList(int16_t Index, int16_t value) {
    items_[Position(Index)] = value;
}

FilterClass* CurrentFilter(const ViewerState& viewer) {
    // The cast yields null both when nothing is held and when the held object has another type.
    return dynamic_cast<FilterClass*>(viewer.filterClass.get());
}

FilterClass& CurrentOrNewFilter(ViewerState& viewer) {
    if (FilterClass* filter = CurrentFilter(viewer)) return *filter;
    auto filter = std::make_shared<FilterClass>();
    // The state shares ownership, which keeps the returned reference valid after the local pointer
    // is gone. An object of another type held here is replaced.
    viewer.filterClass = filter;
    return *filter;
}

}  // namespace viewer
