#include "scheduler/ReportClass.h"

#include "platform/vb/Error.h"

namespace sched {

int32_t ReportClass::SelectedIndex(int32_t Index) const {
    if (Index < 1 || Index > SelectedCount()) throw vb::Error(vb::err::SubscriptOutOfRange);
    return selected_[static_cast<size_t>(Index - 1)];
}

ReportItems& ReportClass::getReportItems() {
    if (!items_) items_ = std::make_shared<ReportItems>();
    return *items_;
}

void ReportClass::setSelectedList() {
    selected_.clear();
    const ReportItems& items = getReportItems();
    const int32_t count = items.Count();
    // Item number of the first enabled item at each order position, found in one pass.
    std::vector<int32_t> firstAt(static_cast<size_t>(count) + 1, 0);
    for (int32_t n = 1; n <= count; ++n) {
        const ReportItem& item = items.Item(n);
        if (!item.Enabled || item.OrderIndex < 1 || item.OrderIndex > count) continue;
        int32_t& slot = firstAt[static_cast<size_t>(item.OrderIndex)];
        if (slot == 0) slot = n;
    }
    for (int32_t j = 1; j <= count; ++j) {
        const int32_t n = firstAt[static_cast<size_t>(j)];
        if (n == 0) continue;
        selected_.push_back(n);
        items.Item(n).GridIndex = SelectedCount();
    }
}

}  // namespace sched
