#pragma once
// The engine's property tables and the member tables built from them, so that a member is declared
// once. The owner's column of an engine table is the member's template form.
#include <string>
#include <string_view>
#include <vector>

#include "engine/EngineError.h"
#include "engine/TemplateValues.h"
#include "platform/com/MemberTable.h"
#include "platform/com/Properties.h"

namespace jxaccess {

template <class Owner>
using Property = com::Property<Owner, TemplateForm>;
template <class Owner>
using PropertyTable = com::PropertyTable<Owner, TemplateForm>;

// One engine table entry per row of a class's list: `{LIST(JX_ENGINE_PROPERTY_ENTRY)}`.
#define JX_ENGINE_PROPERTY_ENTRY(Kind, Name, ...) Self::template Name##Property<::jxaccess::TemplateForm>(),

// The property with its template or file key and form.
template <class Owner>
Property<Owner> InTemplate(Property<Owner> p, std::string_view key, TemplateForm form) {
    p.key = key;
    p.form = form;
    return p;
}

// The property of that script name (any case); 438 when the class has none.
template <class Owner>
const Property<Owner>& FindProperty(const PropertyTable<Owner>& table, std::string_view name) {
    const Property<Owner>* p = table.Find(name);
    if (!p) throw vb::Error(vb::err::ObjectDoesntSupportMember, std::string(kErrorSource));
    return *p;
}

// Script members raise the let's errors with the engine as source.
template <class T>
void AddProperty(com::MemberTable<T>& table, const Property<T>& p) {
    com::AddScriptMember(table, p, [](auto&& step) { RaisingAsEngine(step); });
}

template <class T>
void AddProperties(com::MemberTable<T>& table, const PropertyTable<T>& properties) {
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
