#include "scheduler/ReportItems.h"

#include "platform/vb/Error.h"
#include "platform/vb/Strings.h"

namespace sched {

ReportItem& ReportItems::Add(int32_t OrderIndex, std::string ItemText, bool Enabled, std::string_view sKey) {
    auto entry = std::make_unique<ReportItemEntry>();
    if (!sKey.empty()) {
        entry->foldedKey = vb::UCase(sKey);
        for (const auto& other : entries_) {
            if (other->foldedKey == entry->foldedKey) throw vb::Error(vb::err::KeyAlreadyAssociated);
        }
    }
    entry->OrderIndex = OrderIndex;
    entry->ItemText = std::move(ItemText);
    entry->Enabled = Enabled;
    entries_.push_back(std::move(entry));
    return *entries_.back();
}

size_t ReportItems::PositionOf(int32_t index) const {
    if (index < 1 || index > Count()) throw vb::Error(vb::err::SubscriptOutOfRange);
    return static_cast<size_t>(index - 1);
}

size_t ReportItems::PositionOf(std::string_view key) const {
    const std::string folded = vb::UCase(key);
    for (size_t i = 0; i < entries_.size(); ++i) {
        if (!folded.empty() && entries_[i]->foldedKey == folded) return i;
    }
    throw vb::Error(vb::err::InvalidProcedureCall);
}

ReportItem& ReportItems::Item(int32_t index) const {
    return *entries_[PositionOf(index)];
}

ReportItem& ReportItems::Item(std::string_view key) const {
    return *entries_[PositionOf(key)];
}

void ReportItems::Remove(int32_t index) {
    entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(PositionOf(index)));
}

void ReportItems::Remove(std::string_view key) {
    entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(PositionOf(key)));
}

}  // namespace sched
