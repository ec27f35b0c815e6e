/*
 * Keeps the items of an overview in order and offers them to scripts. Each item carries its
 * position counted from 1; adding numbers the new item, removing renumbers those that are left.
 * Removing and clearing then notify the owner, if there is one, while adding does not.
 */
#include "charts/hiway/HiwayItems.h"

#include "repository/ScriptMembers.h"

namespace jxcharts {

HiwayItemPtr HiwayItems::Add(const std::string& Key, int32_t DataFieldIndex, int32_t BarColor) {
    auto item = std::make_shared<HiwayItem>();
    item->setKey(Key);
    item->setDataFieldIndex(DataFieldIndex);
    item->setBarColor(BarColor);
    items_.Add(item, Key);
    // Count() already includes the new item here, so the first one gets 1.
    item->SetIndex(Count());
    return item;
}

void HiwayItems::Remove(const vb::Variant& vntIndexKey) {
    items_.Remove(vntIndexKey);
    int32_t position = 0;
    // Removing the second of three turns 3 into 2. This must be done before Changed(), because the
    // owner's refresh copies each Index into its grid rows.
    for (const HiwayItemPtr& item : items_) item->SetIndex(++position);
    Changed();
}

void HiwayItems::Clear() {
    items_ = {};
    Changed();
}

void HiwayItems::Changed() {
    if (owner_) owner_->ItemsChanged();
}

const com::PropertyTable<HiwayItem>& HiwayItem::Properties() {
    static const com::PropertyTable<Self> table{JX_HIWAY_ITEM_PROPERTIES(
        JX_PROPERTY_ENTRY) JX_HIWAY_ITEM_INDEX(JX_PROPERTY_ENTRY) JX_HIWAY_ITEM_VISIBLE(JX_PROPERTY_ENTRY)};
    return table;
}

const com::MemberTable<HiwayItem>& HiwayItem::Members() {
    static const auto table = jxrep::ScriptMembers<HiwayItem>("HiwayItem").AllPlain().Table();
    return table;
}

const com::MemberTable<HiwayItems>& HiwayItems::Members() {
    using C = HiwayItems;
    static const auto table =
        jxrep::ScriptMembers<C>("HiwayItems")
            .Method("Add",
                    [](C& self, std::optional<std::string> Key, std::optional<int32_t> DataFieldIndex,
                       std::optional<int32_t> BarColor) {
                        return self.Add(Key.value_or(""), DataFieldIndex.value_or(0), BarColor.value_or(0));
                    })
            .ItemAndCount()
            .Method("Remove", &C::Remove)
            .Method("Clear", &C::Clear)
            .Table();
    return table;
}

}  // namespace jxcharts
