/*
 * Keeps the input prompt's recent texts and opens them to scripts, which can count, read, change
 * and remove entries but find no member here to add one. New texts come in through AddFirst from
 * C++ code.
 */
#include "dialogs/RecentFilters.h"

namespace jxdlg {

const com::MemberTable<RecentFilter>& RecentFilter::Members() {
    static const auto table =
        com::MemberTable<RecentFilter>("RecentFilter")
            .Property("FilterText", &RecentFilter::FilterText, &RecentFilter::setFilterText)
            .Property("Key", &RecentFilter::Key);
    return table;
}

// The same text added twice makes two entries. No key is set, so entries are found by position, 1
// being the newest.
RecentFilterPtr RecentFilters::AddFirst(const std::string& filterText) {
    auto entry = std::make_shared<RecentFilter>();
    entry->setFilterText(filterText);
    entries_.Prepend(entry);
    return entry;
}

const com::MemberTable<RecentFilters>& RecentFilters::Members() {
    static const auto table =
        com::MemberTable<RecentFilters>("RecentFilters")
            .Property("Count", &RecentFilters::Count)
            .Property("Item",
                      [](RecentFilters& self, const vb::Variant& indexKey) { return self.Item(indexKey); })
            .Method("Remove", [](RecentFilters& self, const vb::Variant& indexKey) { self.Remove(indexKey); })
            .Default("Item")
            .Enumerate([](RecentFilters& self) {
                // Listed in list order, the newest text first.
                std::vector<vb::Variant> items;
                for (const RecentFilterPtr& entry : self) items.emplace_back(vb::ObjectPtr(entry));
                return items;
            });
    return table;
}

}  // namespace jxdlg
