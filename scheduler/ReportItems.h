#pragma once
// The column items of one grid's column choice: 1-based, each optionally under a key (compared
// ignoring case). The item number is an item's identity in the schedule file and the grids.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ini/IndirectIterator.h"

namespace sched {

struct ReportItem {
    bool Enabled = false;  // the column is shown
    std::string ItemText;  // caption in the picker and the grid heading
    int32_t OrderIndex = 0;
    int32_t GridIndex = 0;  // place among the shown columns; meaningful only while Enabled
};

struct ReportItemEntry : ReportItem {
    std::string foldedKey;  // empty: no key
};

class ReportItems {
public:
    // A key already used raises 457.
    ReportItem& Add(int32_t OrderIndex, std::string ItemText, bool Enabled, std::string_view sKey = {});
    // A number outside 1..Count raises 9, an unknown key 5.
    ReportItem& Item(int32_t index) const;
    ReportItem& Item(std::string_view key) const;
    int32_t Count() const { return static_cast<int32_t>(entries_.size()); }
    void Remove(int32_t index);
    void Remove(std::string_view key);

    using iterator =
        ini::IndirectIterator<std::vector<std::unique_ptr<ReportItemEntry>>::const_iterator, ReportItem>;
    iterator begin() const { return iterator(entries_.begin()); }
    iterator end() const { return iterator(entries_.end()); }

private:
    size_t PositionOf(int32_t index) const;
    size_t PositionOf(std::string_view key) const;

    std::vector<std::unique_ptr<ReportItemEntry>> entries_;
};

}  // namespace sched
