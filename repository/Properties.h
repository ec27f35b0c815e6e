#pragma once
// Declares a class's plain properties once. A class lists them as
//     #define MY_PROPERTIES(X) X(double, USL, 0) X(std::string, Key, "") ...
// and expands the list into its fields, getters, setters and the table through which scripts
// reach each property by its name. Property Foo gives Foo() and setFoo(value).
#include <algorithm>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/vb/Conversions.h"
#include "platform/vb/Variant.h"

namespace jxrep {

// Scalars are returned by value, everything else by reference.
template <class T>
using GetterOf = std::conditional_t<std::is_scalar_v<T>, T, const T&>;

template <class T>
vb::Variant ToVariant(const T& value) {
    if constexpr (std::is_enum_v<T>)
        return vb::Variant(static_cast<int32_t>(value));
    else
        return vb::Variant(value);
}

template <class T>
T FromVariant(const vb::Variant& value) {
    if constexpr (std::is_same_v<T, vb::Variant>)
        return value;
    else if constexpr (std::is_same_v<T, std::string>)
        return vb::CStr(value);
    else if constexpr (std::is_same_v<T, bool>)
        return vb::CBool(value);
    else if constexpr (std::is_same_v<T, double>)
        return vb::CDbl(value);
    else if constexpr (std::is_same_v<T, int16_t>)
        return vb::CInt(value);
    else if constexpr (std::is_same_v<T, int32_t>)
        return vb::CLng(value);
    else if constexpr (std::is_enum_v<T>)
        return static_cast<T>(vb::CLng(value));
    else
        static_assert(sizeof(T) == 0, "no conversion from Variant for this property type");
}

// One property as scripts see it: its name, a read and (unless read-only) a write.
template <class Owner>
struct ScriptProperty {
    std::string_view name;
    vb::Variant (*get)(const Owner&);
    void (*let)(Owner&, const vb::Variant&);
};

template <class Owner>
using ScriptProperties = std::vector<ScriptProperty<Owner>>;

template <class Owner, class T, auto Getter, auto Setter>
ScriptProperty<Owner> MakeScriptProperty(std::string_view name) {
    return {name, [](const Owner& owner) { return ToVariant<T>((owner.*Getter)()); },
            [](Owner& owner, const vb::Variant& value) { (owner.*Setter)(FromVariant<T>(value)); }};
}

template <class Owner, class T, auto Getter>
ScriptProperty<Owner> MakeReadOnlyScriptProperty(std::string_view name) {
    return {name, [](const Owner& owner) { return ToVariant<T>((owner.*Getter)()); }, nullptr};
}

// The property of that name, ignoring ASCII letter case; nullptr when there is none.
template <class Owner>
const ScriptProperty<Owner>* FindScriptProperty(const ScriptProperties<Owner>& table, std::string_view name) {
    auto fold = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    auto same = [&](std::string_view a) {
        return a.size() == name.size() && std::equal(a.begin(), a.end(), name.begin(),
                                                     [&](char x, char y) { return fold(x) == fold(y); });
    };
    auto it = std::find_if(table.begin(), table.end(),
                           [&](const ScriptProperty<Owner>& p) { return same(p.name); });
    return it == table.end() ? nullptr : &*it;
}

}  // namespace jxrep

#define JX_PROPERTY_FIELD(Type, Name, Initial) Type m##Name = Initial;
#define JX_PROPERTY_GETTER(Type, Name, Initial) \
    ::jxrep::GetterOf<Type> Name() const {      \
        return m##Name;                         \
    }
#define JX_PROPERTY_SETTER(Type, Name, Initial) \
    void set##Name(Type value) {                \
        m##Name = std::move(value);             \
    }
#define JX_PROPERTY_SETTER_DECLARATION(Type, Name, Initial) void set##Name(Type value);
#define JX_PROPERTY_RESET(Type, Name, Initial) m##Name = Initial;
#define JX_SCRIPT_PROPERTY(Type, Name, Initial) \
    ::jxrep::MakeScriptProperty<Self, Type, &Self::Name, &Self::set##Name>(#Name),
#define JX_SCRIPT_READONLY_PROPERTY(Type, Name, Initial) \
    ::jxrep::MakeReadOnlyScriptProperty<Self, Type, &Self::Name>(#Name),

// Getters and stored setters, and the fields behind them.
#define JX_PLAIN_PROPERTIES(LIST) \
public:                           \
    LIST(JX_PROPERTY_GETTER)      \
    LIST(JX_PROPERTY_SETTER)      \
                                  \
private:                          \
    LIST(JX_PROPERTY_FIELD)       \
public:
// Getters and fields; the class writes each setter itself (a setter with a side effect).
#define JX_CUSTOM_SET_PROPERTIES(LIST)   \
public:                                  \
    LIST(JX_PROPERTY_GETTER)             \
    LIST(JX_PROPERTY_SETTER_DECLARATION) \
                                         \
private:                                 \
    LIST(JX_PROPERTY_FIELD)              \
public:
// Getters and fields only; the library sets them through its own operations.
#define JX_READONLY_PROPERTIES(LIST) \
public:                              \
    LIST(JX_PROPERTY_GETTER)         \
                                     \
private:                             \
    LIST(JX_PROPERTY_FIELD)          \
public:
