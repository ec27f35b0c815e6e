#pragma once
// Member tables built from the engine's property tables, so that a member is declared once.
#include <span>
#include <string>

#include "engine/MemberKinds.h"
#include "platform/com/MemberTable.h"

namespace jxaccess {

template <class T>
void AddProperty(com::MemberTable<T>& table, const Property<T>& p) {
    auto get = [&p](T& self) { return p.get(self); };
    if (p.let) {
        table.Property(std::string(p.name), get, [&p](T& self, const vb::Variant& value) {
            RaisingAsEngine([&] { p.let(self, value); });
        });
    } else {
        table.Property(std::string(p.name), get);
    }
}

template <class T>
void AddProperties(com::MemberTable<T>& table, std::span<const Property<T>> properties) {
    for (const Property<T>& p : properties) AddProperty(table, p);
}

// For Each over a collection of shared objects.
template <class Collection>
std::vector<vb::Variant> ItemsOf(const Collection& collection) {
    std::vector<vb::Variant> items;
    for (const auto& item : collection) items.emplace_back(vb::ObjectPtr(item));
    return items;
}

}  // namespace jxaccess
