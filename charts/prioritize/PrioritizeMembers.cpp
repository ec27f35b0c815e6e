// What scripts reach of the prioritize classes, in their interface order.
#include <optional>

#include "charts/prioritize/PrioritizeColumns.h"
#include "charts/prioritize/PrioritizeItems.h"
#include "repository/ScriptMembers.h"

namespace jxcharts {

namespace {

// Add, Item (the default), Count, Remove, NewEnum and Clear of a row list.
template <class List>
jxrep::ScriptMembers<List>& ListMembers(jxrep::ScriptMembers<List>& members) {
    // Hands back the builder it was given, so that a caller can finish the chain with Table().
    // Both row lists go through this block, which keeps their common members and the order of
    // those members alike.
    return members
        .Method("Add",
                [](List& self, const std::string& key, std::optional<vb::Variant> value) {
                    // Two overloads stand behind one script method: when the value is left out,
                    // Add(key) runs and the list itself settles what the new row holds, instead of
                    // being passed an Empty from here.
                    return value ? self.Add(key, *value) : self.Add(key);
                })
        .Method("Item", [](List& self, const vb::Variant& indexOrKey) { return self.Item(indexOrKey); })
        .Default("Item")
        .Property("Count", [](const List& self) { return self.Count(); })
        .Method("Remove", [](List& self, const vb::Variant& indexOrKey) { self.Remove(indexOrKey); })
        .EnumerateItems()
        .Method("Clear", [](List& self) { self.Clear(); });
}

}  // namespace

const com::PropertyTable<PrioritizeSubItem>& PrioritizeSubItem::Properties() {
    // Built on the first call and shared by the later ones; C++ initialises a local static once,
    // even when threads race for it. The other tables below are made the same way.
    static const com::PropertyTable<Self> table{JX_PRIORITIZE_CELL_PROPERTIES(JX_PROPERTY_ENTRY)};
    return table;
}

const com::MemberTable<PrioritizeSubItem>& PrioritizeSubItem::Members() {
    static const com::MemberTable<Self> table =
        jxrep::ScriptMembers<Self>("PrioritizeSubItem").AllPlain().Table();
    return table;
}

const com::PropertyTable<PrioritizeItem>& PrioritizeItem::Properties() {
    static const com::PropertyTable<Self> table{JX_PRIORITIZE_ITEM_PROPERTIES(JX_PROPERTY_ENTRY)};
    return table;
}

const com::MemberTable<PrioritizeItem>& PrioritizeItem::Members() {
    // SubItems is added through its getter and setter pair, after the plain properties.
    static const com::MemberTable<Self> table = jxrep::ScriptMembers<Self>("PrioritizeItem")
                                                    .AllPlain()
                                                    .Property("SubItems", &Self::SubItems, &Self::setSubItems)
                                                    .Table();
    return table;
}

const com::MemberTable<PrioritizeSubItems>& PrioritizeSubItems::Members() {
    static const com::MemberTable<PrioritizeSubItems> table = [] {
        // The builder needs a name because ListMembers takes a non-const reference, which can't
        // bind to a temporary. The lambda, called at once, keeps that step inside the static's
        // initialiser.
        jxrep::ScriptMembers<PrioritizeSubItems> members("PrioritizeSubItems");
        return ListMembers(members).Table();
    }();
    return table;
}

const com::MemberTable<PrioritizeItems>& PrioritizeItems::Members() {
    static const com::MemberTable<PrioritizeItems> table = [] {
        jxrep::ScriptMembers<PrioritizeItems> members("PrioritizeItems");
        // Registered ahead of the shared list members, so SwapItems comes before Add.
        members.Method("SwapItems", [](PrioritizeItems& self, int32_t source, int32_t dest) {
            self.SwapItems(source, dest);
        });
        return ListMembers(members).Table();
    }();
    return table;
}

const com::PropertyTable<PrioritizeColumn>& PrioritizeColumn::Properties() {
    static const com::PropertyTable<Self> table{JX_PRIORITIZE_COLUMN_PROPERTIES(JX_PROPERTY_ENTRY)};
    return table;
}

const com::MemberTable<PrioritizeColumn>& PrioritizeColumn::Members() {
    // Key and PrioritizeItems are registered ahead of AllPlain to put them first.
    static const com::MemberTable<Self> table =
        jxrep::ScriptMembers<Self>("PrioritizeColumn")
            .Plain("Key")
            .Property("PrioritizeItems", &Self::PrioritizeItems, &Self::setPrioritizeItems)
            .AllPlain()
            .Table();
    return table;
}

const com::MemberTable<PrioritizeColumns>& PrioritizeColumns::Members() {
    // ListMembers isn't used here: this table has no Add, Remove or Clear, so through it a script
    // can read and walk the columns but not change how many there are.
    static const com::MemberTable<PrioritizeColumns> table =
        jxrep::ScriptMembers<PrioritizeColumns>("PrioritizeColumns")
            .Method("Item", [](PrioritizeColumns& self,
                               const vb::Variant& indexOrKey) { return self.Item(indexOrKey); })
            .Default("Item")
            .Property("Count", [](const PrioritizeColumns& self) { return self.Count(); })
            .EnumerateItems()
            .Table();
    return table;
}

}  // namespace jxcharts
