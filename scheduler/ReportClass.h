#pragma once
// One grid's column choice: its items and the shown columns in display order.
#include <cstdint>
#include <memory>
#include <vector>

#include "scheduler/ReportItems.h"

namespace sched {

class ReportClass {
public:
    int32_t SelectedCount() const { return static_cast<int32_t>(selected_.size()); }
    // The item number of the Index-th shown column (1-based); outside 1..SelectedCount raises 9.
    int32_t SelectedIndex(int32_t Index) const;

    // Created empty on first use when none is set.
    ReportItems& getReportItems();
    void setReportItems(std::shared_ptr<ReportItems> items) { items_ = std::move(items); }

    // For each order position the lowest-numbered enabled item there is shown next; the others
    // keep their GridIndex.
    void setSelectedList();

private:
    std::shared_ptr<ReportItems> items_;
    std::vector<int32_t> selected_;
};

}  // namespace sched
