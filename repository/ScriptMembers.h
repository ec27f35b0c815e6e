#pragma once
// Builds a class's script member table in interface order. Plain properties come from the class's
// own property table (T::Properties()), so each is declared once, in its X-macro list; here they are
// only placed by name between the methods and object properties. Table() refuses a table that
// leaves out a plain property, so none is lost from scripts.
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/com/MemberTable.h"
#include "platform/com/Properties.h"

namespace jxrep {

// The repository's names for its classes' property tables.
template <class Owner>
using ScriptProperty = com::Property<Owner>;
template <class Owner>
using ScriptProperties = com::PropertyTable<Owner>;
template <class Owner>
const ScriptProperty<Owner>* FindScriptProperty(const ScriptProperties<Owner>& table, std::string_view name) {
    return table.Find(name);
}

template <class T>
class ScriptMembers {
public:
    explicit ScriptMembers(std::string typeName)
        : table_(std::move(typeName)), placed_(PlainProperties().size(), false) {}

    // The plain properties of those names, in the order given.
    template <class... Names>
    ScriptMembers& Plain(Names... names) {
        (PlaceNamed(names), ...);
        return *this;
    }
    // Every plain property not placed yet, in the order of the class's property table.
    ScriptMembers& AllPlain() {
        const ScriptProperties<T>& properties = PlainProperties();
        for (size_t i = 0; i < properties.size(); ++i)
            if (!placed_[i]) Place(i);
        return *this;
    }

    template <class... A>
    ScriptMembers& Property(std::string name, A&&... accessors) {
        table_.Property(std::move(name), std::forward<A>(accessors)...);
        return *this;
    }
    template <class Fn>
    ScriptMembers& Method(std::string name, Fn method) {
        table_.Method(std::move(name), std::move(method));
        return *this;
    }
    ScriptMembers& Default(std::string_view name) {
        table_.Default(name);
        return *this;
    }
    // For Each visits the items of the collection T::begin()..T::end() in order.
    ScriptMembers& EnumerateItems() {
        table_.Enumerate([](T& self) {
            std::vector<vb::Variant> items;
            for (const auto& item : self) items.emplace_back(vb::ObjectPtr(item));
            return items;
        });
        return *this;
    }

    // A collection's Item (its default member, visited by For Each) and Count.
    ScriptMembers& ItemAndCount() {
        return Method("Item", &T::Item).Property("Count", &T::Count).Default("Item").EnumerateItems();
    }

    com::MemberTable<T> Table() {
        const ScriptProperties<T>& properties = PlainProperties();
        for (size_t i = 0; i < properties.size(); ++i)
            if (!placed_[i])
                throw std::logic_error(table_.TypeName() + "." + std::string(properties[i].name) +
                                       " is missing from the member table");
        return std::move(table_);
    }

private:
    // A collection class has no plain properties.
    static const ScriptProperties<T>& PlainProperties() {
        if constexpr (requires { T::Properties(); }) {
            return T::Properties();
        } else {
            static const ScriptProperties<T> none;
            return none;
        }
    }
    void PlaceNamed(std::string_view name) {
        const ScriptProperties<T>& properties = PlainProperties();
        const ScriptProperty<T>* property = FindScriptProperty(properties, name);
        if (!property)
            throw std::logic_error(table_.TypeName() + " has no plain property " + std::string(name));
        Place(static_cast<size_t>(property - properties.data()));
    }
    void Place(size_t i) {
        com::AddScriptMember(table_, PlainProperties()[i]);
        placed_[i] = true;
    }

    com::MemberTable<T> table_;
    std::vector<bool> placed_;
};

}  // namespace jxrep
