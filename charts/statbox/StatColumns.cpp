/*
 * Builds the columns and cell items of a statistics box and describes them to scripts. Both Add
 * methods create an object, fill it through its setters, put it into the collection and return
 * that same object, so the caller can go on setting it. The property tables are generated from the
 * lists in the header, so a property added there appears here too. Each table is a function
 * static, built at the first call and shared by all objects of the class.
 */
#include "charts/statbox/StatColumns.h"

#include "repository/ScriptMembers.h"

namespace jxcharts {

// Key is only a property of the item, while sKey is what the collection files it under. StatBox
// passes both empty, so its items are reached by position.
StatItemPtr StatItems::Add(const std::string& Key, const std::string& ItemText, bool Highlighted,
                           const std::string& sKey) {
    auto item = std::make_shared<StatItem>();
    item->setKey(Key);
    item->setItemText(ItemText);
    item->setHighlighted(Highlighted);
    items_.Add(item, sKey);
    return item;
}

// Also creates a new collection after a host has set a null one, so callers need no null test.
const StatItemsPtr& StatColumn::StatItems() {
    if (!statItems_) statItems_ = std::make_shared<jxcharts::StatItems>();
    return statItems_;
}

// Selection and the two compare settings keep their initial 1, 0 and 0. A Delta column therefore
// shows "n/a" until the caller sets the compare side on the returned column.
StatColumnPtr StatColumns::Add(int32_t FieldIndex, int16_t ColumnType, int32_t Alignment,
                               const std::string& Caption) {
    auto column = std::make_shared<StatColumn>();
    column->setCaption(Caption);
    column->setFieldIndex(FieldIndex);
    column->setAlignment(Alignment);
    column->setColumnType(ColumnType);
    columns_.Add(column);
    return column;
}

const com::PropertyTable<StatItem>& StatItem::Properties() {
    static const com::PropertyTable<Self> table{JX_STAT_ITEM_PROPERTIES(JX_PROPERTY_ENTRY)};
    return table;
}

const com::MemberTable<StatItem>& StatItem::Members() {
    static const auto table = jxrep::ScriptMembers<StatItem>("StatItem").AllPlain().Table();
    return table;
}

const com::PropertyTable<StatColumn>& StatColumn::Properties() {
    static const com::PropertyTable<Self> table{JX_STAT_COLUMN_PROPERTIES(JX_PROPERTY_ENTRY)};
    return table;
}

const com::MemberTable<StatColumn>& StatColumn::Members() {
    using C = StatColumn;
    // StatItems is listed by hand because it is not in the property list: its getter creates the
    // collection on demand.
    static const auto table = jxrep::ScriptMembers<C>("StatColumn")
                                  .Property("StatItems", &C::StatItems, &C::setStatItems)
                                  .AllPlain()
                                  .Table();
    return table;
}

const com::MemberTable<StatItems>& StatItems::Members() {
    using C = StatItems;
    static const auto table = jxrep::ScriptMembers<C>("StatItems")
                                  .Method("Add",
                                          [](C& self, const std::string& Key, const std::string& ItemText,
                                             bool Highlighted, std::optional<std::string> sKey) {
                                              // An omitted sKey becomes the empty string, which
                                              // adds the item without a collection key.
                                              return self.Add(Key, ItemText, Highlighted, sKey.value_or(""));
                                          })
                                  .ItemAndCount()
                                  .Method("Remove", &C::Remove)
                                  .Method("Clear", &C::Clear)
                                  .Table();
    return table;
}

const com::MemberTable<StatColumns>& StatColumns::Members() {
    using C = StatColumns;
    static const auto table =
        jxrep::ScriptMembers<C>("StatColumns")
            .Method("Add",
                    [](C& self, int32_t FieldIndex, int16_t ColumnType, std::optional<int32_t> Alignment,
                       std::optional<std::string> Caption) {
                        // An omitted caption becomes empty, so ColumnHeader falls back to the
                        // header of the column's type.
                        return self.Add(FieldIndex, ColumnType, Alignment.value_or(jxStatColumnLeft),
                                        Caption.value_or(""));
                    })
            .ItemAndCount()
            .Method("Remove", &C::Remove)
            .Method("Clear", &C::Clear)
            .Table();
    return table;
}

}  // namespace jxcharts
