/*
 * Keeps the watcher items and their keys in two parallel vectors, so an insertion or removal has
 * to touch both at the same place. Callers count from 1; PositionOf checks the range and turns the
 * number into a vector offset. Keys are upper-cased both when stored and when looked up.
 */
#include "scheduler/EventAddress.h"

#include "platform/vb/Error.h"
#include "platform/vb/Strings.h"

namespace sched {

TaskAddresses::ItemPtr TaskAddresses::Add(std::string eventAddress, std::string conditionAddress,
                                          std::string_view key) {
    std::string folded = vb::UCase(key);
    // The check runs before anything is stored, so a duplicate leaves the list unchanged: with
    // "Pump" present, "PUMP" is refused. Items without a key never clash.
    if (!folded.empty()) {
        for (const std::string& other : keys_) {
            if (other == folded) throw vb::Error(vb::err::KeyAlreadyAssociated);
        }
    }
    auto item = std::make_shared<EventAddressClass>();
    item->EventAddress = std::move(eventAddress);
    item->ConditionAddress = std::move(conditionAddress);
    items_.push_back(item);
    keys_.push_back(std::move(folded));
    return item;
}

size_t TaskAddresses::PositionOf(int32_t index) const {
    if (index < 1 || index > Count()) throw vb::Error(vb::err::SubscriptOutOfRange);
    return static_cast<size_t>(index - 1);
}

const TaskAddresses::ItemPtr& TaskAddresses::Item(int32_t index) const {
    return items_[PositionOf(index)];
}

const TaskAddresses::ItemPtr& TaskAddresses::Item(std::string_view key) const {
    const std::string folded = vb::UCase(key);
    for (size_t i = 0; i < keys_.size(); ++i) {
        // Keyless items hold an empty string here, so an empty search key must match none of them.
        if (!folded.empty() && keys_[i] == folded) return items_[i];
    }
    throw vb::Error(vb::err::InvalidProcedureCall);
}

void TaskAddresses::Remove(int32_t index) {
    const auto at = static_cast<std::ptrdiff_t>(PositionOf(index));
    items_.erase(items_.begin() + at);
    keys_.erase(keys_.begin() + at);
}

int32_t TaskAddresses::IndexOf(const EventAddressClass* item) const {
    for (size_t i = 0; i < items_.size(); ++i) {
        if (items_[i].get() == item) return static_cast<int32_t>(i) + 1;
    }
    return 0;
}

}  // namespace sched
