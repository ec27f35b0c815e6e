#pragma once
// Recent filter texts a caller hands to a run-time prompt (the selection engine's, the merge
// utility's) and reads back; kept in memory only.
#include <memory>
#include <string>

#include "platform/com/MemberTable.h"
#include "repository/TypedCollection.h"

namespace jxselect {

inline constexpr const char* kRecentFiltersProgId = "JXselect.RecentFilters";

class RecentFilter : public com::Dispatchable<RecentFilter> {
public:
    static const com::MemberTable<RecentFilter>& Members();
    const std::string& Key() const { return key_; }
    void setKey(std::string v) { key_ = std::move(v); }
    const std::string& FilterText() const { return filterText_; }
    void setFilterText(std::string v) { filterText_ = std::move(v); }

private:
    std::string key_;
    std::string filterText_;
};
using RecentFilterPtr = std::shared_ptr<RecentFilter>;

// 1-based, optionally keyed by a collection key separate from the member's Key. Errors of the list
// (a position or key not held, a repeated key) reach the caller.
class RecentFilters : public com::Dispatchable<RecentFilters> {
public:
    static const com::MemberTable<RecentFilters>& Members();
    void Clear() { items_.Clear(); }
    RecentFilterPtr Add(const std::string& Key, const std::string& FilterText, const std::string& sKey = "");
    // Most recent first: inserted before the first member, without a collection key.
    RecentFilterPtr AddFirst(const std::string& FilterText);
    RecentFilterPtr Item(const vb::Variant& vntIndexKey) const { return items_.Item(vntIndexKey); }
    int32_t Count() const { return items_.Count(); }
    void Remove(const vb::Variant& vntIndexKey) { items_.Remove(vntIndexKey); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

private:
    jxrep::TypedCollection<RecentFilter> items_;
};
using RecentFiltersPtr = std::shared_ptr<RecentFilters>;

}  // namespace jxselect
