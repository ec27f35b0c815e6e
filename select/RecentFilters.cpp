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
            .Enumerate([](C& c) { return std::vector<vb::Variant>(c.Items().begin(), c.Items().end()); });
    return table;
}

RecentFilterPtr RecentFilters::Add(const std::string& Key, const std::string& FilterText,
                                   const std::string& sKey) {
    RecentFilterPtr filter = MakeFilter(Key, FilterText);
    items_.Add(vb::Variant(vb::ObjectPtr(filter)), sKey.empty() ? vb::Variant() : vb::Variant(sKey));
    return filter;
}

RecentFilterPtr RecentFilters::AddFirst(const std::string& FilterText) {
    RecentFilterPtr filter = MakeFilter("", FilterText);
    const vb::Variant item{vb::ObjectPtr(filter)};
    if (items_.Count() == 0)
        items_.Add(item);
    else
        items_.Add(item, vb::Variant(), vb::Variant(int32_t{1}));
    return filter;
}

RecentFilterPtr RecentFilters::Item(const vb::Variant& vntIndexKey) const {
    return std::static_pointer_cast<RecentFilter>(items_.Item(vntIndexKey).AsObject());
}

}  // namespace jxselect
