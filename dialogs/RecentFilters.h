#pragma once
// The input prompt's recent texts, the most recent first. They live in memory only.
#include <memory>
#include <string>

#include "dialogs/EntryList.h"
#include "platform/com/MemberTable.h"

namespace jxdlg {

class RecentFilter : public com::Dispatchable<RecentFilter> {
public:
    static const com::MemberTable<RecentFilter>& Members();

    const std::string& FilterText() const { return filterText_; }
    void setFilterText(std::string text) { filterText_ = std::move(text); }
    const std::string& Key() const { return key_; }
    const std::string& CollectionKey() const { return key_; }

private:
    std::string filterText_;
    std::string key_;
};
using RecentFilterPtr = std::shared_ptr<RecentFilter>;

class RecentFilters : public com::Dispatchable<RecentFilters> {
public:
    static const com::MemberTable<RecentFilters>& Members();

    int32_t Count() const { return entries_.Count(); }
    RecentFilterPtr Item(const vb::Variant& indexKey) const { return entries_.Item(indexKey); }
    void Remove(const vb::Variant& indexKey) { entries_.Remove(indexKey); }
    // Only this library adds texts: a new entry with an empty key, before the first one.
    RecentFilterPtr AddFirst(const std::string& filterText);

    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

private:
    EntryList<RecentFilter> entries_;
};
using RecentFiltersPtr = std::shared_ptr<RecentFilters>;

}  // namespace jxdlg
