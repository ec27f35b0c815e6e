#pragma once
// The Prioritize screen's variable filter: the picked field indexes in the order the filter dialog
// listed them, and the search that found them. The viewer holds at most one (ViewerState::filterClass).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/vb/Variant.h"

namespace viewer {

struct ViewerState;

class FilterClass : public vb::Object {
public:
    std::string TypeName() const override { return "FilterClass"; }

    void AddItem(int16_t Item);
    // Empties the list; Criteria and FilterOption stay.
    void Clear();
    // 1-based; a position outside the list does nothing.
    void RemoveItem(int16_t Index);
    int16_t ItemCount() const { return static_cast<int16_t>(items_.size()); }
    // 1-based; 9 outside 1..ItemCount on read and on write.
    int16_t List(int16_t Index) const;
    void setList(int16_t Index, int16_t value);

    const std::string& Criteria() const { return criteria_; }
    void setCriteria(std::string value) { criteria_ = std::move(value); }
    int16_t FilterOption() const { return filterOption_; }
    void setFilterOption(int16_t value) { filterOption_ = value; }

private:
    std::size_t Position(int16_t Index) const;

    std::vector<int16_t> items_;
    std::string criteria_;
    int16_t filterOption_ = 0;
};

// The viewer's filter, or none.
FilterClass* CurrentFilter(const ViewerState& viewer);
// The viewer's filter, made when there is none.
FilterClass& CurrentOrNewFilter(ViewerState& viewer);

}  // namespace viewer
