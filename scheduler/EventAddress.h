#pragma once
// The watched addresses of one task and the last values read there, and the program-wide list of
// them: item i belongs to task i until a deletion marks it.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace sched {

struct EventAddressClass {
    bool Delete = false;  // the task was deleted; waits to be removed
    std::string EventValue;
    bool HighPriority = false;
    bool EventStatus = false;      // the last event read succeeded
    bool ConditionStatus = false;  // the last condition read succeeded
    std::string ConditionAddress;
    std::string EventAddress;
    bool Enabled = false;
    std::string ConditionValue;
};

class TaskAddresses {
public:
    using ItemPtr = std::shared_ptr<EventAddressClass>;

    // A new item with the two addresses, Enabled False; under the key when it is not empty.
    ItemPtr Add(std::string eventAddress, std::string conditionAddress, std::string_view key = {});
    // A number outside 1..Count raises 9, an unknown key 5.
    const ItemPtr& Item(int32_t index) const;
    const ItemPtr& Item(std::string_view key) const;
    int32_t Count() const { return static_cast<int32_t>(items_.size()); }
    void Remove(int32_t index);
    // The 1-based place of an item, 0 when it has left the list.
    int32_t IndexOf(const EventAddressClass* item) const;

    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

private:
    size_t PositionOf(int32_t index) const;

    std::vector<ItemPtr> items_;
    std::vector<std::string> keys_;  // beside items_, upper-cased; empty: no key
};

}  // namespace sched
