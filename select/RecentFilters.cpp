#include "select/RecentFilters.h"

namespace jxselect {
namespace {

RecentFilterPtr MakeFilter(const std::string& key, const std::string& text) {
    auto filter = std::make_shared<RecentFilter>();
    filter->setKey(key);
    filter->setFilterText(text);
    return filter;
}

}  // namespace

const com::MemberTable<RecentFilter>& RecentFilter::Members() {
    static const auto table =
        com::MemberTable<RecentFilter>("RecentFilter")
            .Property("Key", &RecentFilter::Key, &RecentFilter::setKey)
            .Property("FilterText", &RecentFilter::FilterText, &RecentFilter::setFilterText);
    return table;
}

const com::MemberTable<RecentFilters>& RecentFilters::Members() {
    using C = RecentFilters;
    static const auto table =
        com::MemberTable<C>("RecentFilters")
            .Method("Clear", &C::Clear)
            .Method("Add",
                    [](C& c, std::string key, std::string text, std::optional<std::string> sKey) {
                        return c.Add(key, text, sKey.value_or(""));
                    })
            .Property("Item", [](C& c, vb::Variant index) { return c.Item(index); })
            .Property("Count", &C::Count)
            .Method("Remove", &C::Remove)
            .Default("Item")
            .Enumerate([](C& c) {
                std::vector<vb::Variant> items;
                for (const RecentFilterPtr& filter : c) items.emplace_back(vb::ObjectPtr(filter));
                return items;
            });
    return table;
}

RecentFilterPtr RecentFilters::Add(const std::string& Key, const std::string& FilterText,
                                   const std::string& sKey) {
    RecentFilterPtr filter = MakeFilter(Key, FilterText);
    items_.Add(filter, sKey);
    return filter;
}

RecentFilterPtr RecentFilters::AddFirst(const std::string& FilterText) {
    RecentFilterPtr filter = MakeFilter("", FilterText);
    if (items_.Count() == 0)
        items_.Add(filter);
    else
        items_.Insert(filter, {}, 1);
    return filter;
}

}  // namespace jxselect
