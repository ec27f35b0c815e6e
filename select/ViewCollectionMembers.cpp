// The view's lists and their members as scripts see them, in interface order.
#include <string>

#include "select/ViewCollections.h"

namespace jxselect {
namespace {

template <class Member>
com::MemberTable<Member> PlainMembers(std::string typeName) {
    com::MemberTable<Member> table(std::move(typeName));
    for (const auto& p : Member::Properties()) com::AddScriptMember(table, p);
    return table;
}

// What follows Clear, Add (and Swap) in every list: Item, its default member; Count; Remove; For Each.
template <class List>
void AddReadingMembers(com::MemberTable<List>& table) {
    table.Property("Item", [](List& self, const vb::Variant& index) { return self.Item(index); })
        .Property("Count", &List::Count)
        .Method("Remove", &List::Remove)
        .Default("Item")
        .Enumerate([](List& self) {
            std::vector<vb::Variant> items;
            for (const auto& item : self) items.emplace_back(vb::ObjectPtr(item));
            return items;
        });
}

}  // namespace

const com::PropertyTable<WhereType>& WhereType::Properties() {
    static const com::PropertyTable<WhereType> table{JX_WHERE_TYPE_PROPERTIES(JX_VIEW_MEMBER_PROPERTY)};
    return table;
}

const com::MemberTable<WhereType>& WhereType::Members() {
    static const auto table = PlainMembers<WhereType>("WhereType");
    return table;
}

const com::PropertyTable<ResultFieldType>& ResultFieldType::Properties() {
    static const com::PropertyTable<ResultFieldType> table{
        JX_RESULT_FIELD_TYPE_PROPERTIES(JX_VIEW_MEMBER_PROPERTY)};
    return table;
}

const com::MemberTable<ResultFieldType>& ResultFieldType::Members() {
    static const auto table = [] {
        auto t = PlainMembers<ResultFieldType>("ResultFieldType");
        t.Property("JXfield", &ResultFieldType::JXfield, &ResultFieldType::setJXfield);
        return t;
    }();
    return table;
}

const com::PropertyTable<StatType>& StatType::Properties() {
    static const com::PropertyTable<StatType> table{JX_STAT_TYPE_PROPERTIES(JX_VIEW_MEMBER_PROPERTY)};
    return table;
}

const com::MemberTable<StatType>& StatType::Members() {
    static const auto table = PlainMembers<StatType>("StatType");
    return table;
}

const com::MemberTable<WhereTypes>& WhereTypes::Members() {
    static const auto table = [] {
        com::MemberTable<WhereTypes> t("WhereTypes");
        t.Method("Clear", &WhereTypes::Clear).Method("Add", &WhereTypes::Add);
        AddReadingMembers(t);
        return t;
    }();
    return table;
}

const com::MemberTable<ResultFieldTypes>& ResultFieldTypes::Members() {
    static const auto table = [] {
        com::MemberTable<ResultFieldTypes> t("ResultFieldTypes");
        t.Method("Clear", &ResultFieldTypes::Clear)
            .Method("Add", &ResultFieldTypes::Add)
            .Method("Swap", &ResultFieldTypes::Swap);
        AddReadingMembers(t);
        return t;
    }();
    return table;
}

const com::MemberTable<StatTypes>& StatTypes::Members() {
    static const auto table = [] {
        com::MemberTable<StatTypes> t("StatTypes");
        t.Method("Clear", &StatTypes::Clear).Method("Add", &StatTypes::Add);
        AddReadingMembers(t);
        return t;
    }();
    return table;
}

}  // namespace jxselect
