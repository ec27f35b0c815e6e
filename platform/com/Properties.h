#pragma once
// Declaring a class's properties: each one once, in one row of a list, from which come its field,
// its C++ accessors Foo() and setFoo(), its script member and its property-bag entry.
//
// A row is X(Kind, Name, Default, Options[, the owner's own columns...]):
//   Kind     the C++ type (bool, int16_t, int32_t, float, double, std::string, an enumeration, a type
//            with a com::VariantConversion, vb::Variant), or a conversion kind such as com::NumberOrZero;
//            scripts' lets convert by it (platform/com/VariantConversion.h: halves to even, 6, 13, 94).
//   Name     the name for C++ and for scripts (any case); the field is Name_.
//   Default  the value of a new object, and the value a bag leaves out.
//   Options  empty, or a chain of:
//            .ReadOnly()      scripts may only read it (a let raises 383); C++ still has setFoo()
//            .Saved()         kept in the property bag under its name, left out at its default
//            .RunTimeOnly()   setFoo() first calls the owner's RequireRunTime() (a control: 387 in
//                             design mode)
//            .Accepts(test)   setFoo() refuses a value the test fails through the owner's
//                             RaiseInvalidPropertyValue() (a control: 380 with its display name)
//            .OnChange(&C::F) setFoo() calls F() after storing (a control redraws or refreshes)
//            .Notifies()      setFoo() then tells the owner's PropertyChanged("Name") (the
//                             container saves it)
// The owner's own columns, after Options, are for the owner's tables (a file key, a section);
// nothing here reads them.
//
// The class names itself Self, expands JX_PROPERTIES(LIST) where its accessors go and
// JX_PROPERTY_FIELDS(LIST) where its data goes, and lists the rows' descriptions in its table.
// A row whose setter has a rule of its own goes in a second list expanded with
// JX_PROPERTIES_WITH_OWN_SETTERS; the class then writes setFoo() itself. Rows that scripts only read
// and only the class's own operations set may go in a list expanded with JX_READ_ONLY_PROPERTIES
// (no setFoo(); each row has .ReadOnly()).
//
// clang-format off
/*
    #define JX_GAUGE_PROPERTIES(X) \
        X(std::string, Caption, "", .Saved().Notifies()) \
        X(int16_t, LineWidth, 1, .Saved().Accepts([](int16_t v) { return v >= 1; }).OnChange(&Gauge::Redraw)) \
        X(com::NumberOrZero, Limit, 0, ) \
        X(int32_t, Reading, 0, .ReadOnly())

    class Gauge : public com::Dispatchable<Gauge> {
    public:
        using Self = Gauge;
        JX_PROPERTIES(JX_GAUGE_PROPERTIES)

        static const com::PropertyTable<Gauge>& Properties() {
            static const com::PropertyTable<Gauge> table{JX_GAUGE_PROPERTIES(JX_PROPERTY_ENTRY)};
            return table;
        }
        static const com::MemberTable<Gauge>& Members() {
            static const auto members = [] {
                com::MemberTable<Gauge> t("Gauge");
                for (const auto& p : Properties()) com::AddScriptMember(t, p);
                t.Method("Refresh", &Gauge::Redraw);
                t.Event("Changed", &Gauge::Changed);  // scripts hear it (platform/script/ScriptEvents.h)
                return t;
            }();
            return members;
        }
        void Redraw();
        com::Event<int32_t, bool&> Changed;
        // Hooks the options call: a control has them from its host.
        void RaiseInvalidPropertyValue() const;
        void PropertyChanged(std::string_view name);

    private:
        JX_PROPERTY_FIELDS(JX_GAUGE_PROPERTIES)
    };
*/
// clang-format on
//   Saving and restoring:  Gauge::Properties().Write(gauge, bag);  Gauge::Properties().Read(gauge, bag);
//   By name, from C++:     Gauge::Properties().Let(gauge, "linewidth", vb::Variant(2));
// A property the class holds elsewhere is described with com::Accessed<Kind, Owner>(name, get, set)
// (set nullptr: read-only), and a bag-only value with PropertyTable::Key or KeyWithDefault.
#include <algorithm>
#include <concepts>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/com/MemberTable.h"
#include "platform/com/VariantConversion.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/Error.h"
#include "platform/vb/Variant.h"

namespace com {

// The plain conversion of a C++ type.
template <class T>
struct As {
    using type = T;
    static T From(const vb::Variant& value) { return FromVariant<T>(value); }
    static vb::Variant To(const T& value) { return ToVariant(value); }
};

// A limit value: anything that is no number stores 0; never fails.
struct NumberOrZero {
    using type = double;
    static double From(const vb::Variant& value) { return vb::NumberOrZero(value); }
    static vb::Variant To(double value) { return vb::Variant(value); }
};

namespace detail {
template <class K>
concept ConversionKind = requires(const vb::Variant& v) {
    typename K::type;
    { K::From(v) } -> std::same_as<typename K::type>;
};
template <class K, bool = ConversionKind<K>>
struct KindOf {
    using type = As<K>;
};
template <class K>
struct KindOf<K, true> {
    using type = K;
};
}  // namespace detail

// A row's Kind as a conversion kind, and the C++ type it stores.
template <class K>
using KindOf = typename detail::KindOf<K>::type;
template <class K>
using ValueOf = typename KindOf<K>::type;
// Scalars are returned by value, everything else by reference.
template <class T>
using GetterOf = std::conditional_t<std::is_scalar_v<T>, T, const T&>;

// A row's Options (see the top of this file).
template <class Owner, class T>
struct PropertyOptions {
    bool readOnly = false;
    bool saved = false;
    bool runTimeOnly = false;
    bool notifies = false;
    // Flags beside the pointers: the sanitizer builds cannot compare a function's address with
    // nullptr in a constant expression.
    bool hasTest = false;
    bool hasHook = false;
    bool (*accepts)(const T&) = nullptr;
    void (Owner::*changed)() = nullptr;

    constexpr PropertyOptions ReadOnly() const { return With(&PropertyOptions::readOnly); }
    constexpr PropertyOptions Saved() const { return With(&PropertyOptions::saved); }
    constexpr PropertyOptions RunTimeOnly() const { return With(&PropertyOptions::runTimeOnly); }
    constexpr PropertyOptions Notifies() const { return With(&PropertyOptions::notifies); }
    // test: a lambda without captures taking the value.
    template <class Test>
    constexpr PropertyOptions Accepts(Test) const {
        PropertyOptions o = *this;
        o.accepts = [](const T& value) -> bool { return Test{}(value); };
        o.hasTest = true;
        return o;
    }
    constexpr PropertyOptions OnChange(void (Owner::*hook)()) const {
        PropertyOptions o = *this;
        o.changed = hook;
        o.hasHook = true;
        return o;
    }

private:
    constexpr PropertyOptions With(bool PropertyOptions::*flag) const {
        PropertyOptions o = *this;
        o.*flag = true;
        return o;
    }
};

// An owner's tables that need no column of their own.
struct NoForm {
    bool operator==(const NoForm&) const = default;
};

// One property as tables see it. `form` is the owner's own column (how its file writes the value).
template <class Owner, class Form = NoForm>
struct Property {
    std::string name;  // for scripts
    std::string key;   // in the property bag or the owner's file; empty when not kept
    Form form{};
    std::function<vb::Variant(const Owner&)> get;
    std::function<void(Owner&, const vb::Variant&)> let;  // empty: read-only
    // The value to keep, nothing when it is at its default; restore takes nullptr for a missing key.
    std::function<std::optional<vb::Variant>(const Owner&)> save;
    std::function<void(Owner&, const vb::Variant*)> restore;

    // Kept in the bag under key: get(owner) -> T, store(owner, T) (no checks, no notifications:
    // restoring is no change), defaultOf(owner) -> T.
    template <class T, class Get, class Store, class DefaultOf>
    Property& KeepAs(std::string bagKey, Get get, Store store, DefaultOf defaultOf) {
        key = std::move(bagKey);
        save = [get, defaultOf](const Owner& owner) -> std::optional<vb::Variant> {
            const T value = get(owner);
            if (value == static_cast<T>(defaultOf(owner))) return std::nullopt;
            return ToVariant(value);
        };
        restore = [store, defaultOf](Owner& owner, const vb::Variant* saved) {
            store(owner, saved ? FromVariant<T>(*saved) : static_cast<T>(defaultOf(owner)));
        };
        return *this;
    }
};

// A property the owner holds through its own accessors: get(owner) returns the value,
// set(owner, value) stores it; nullptr for set makes it read-only. Both may be member pointers.
template <class K, class Owner, class Form = NoForm, class Get, class Set>
Property<Owner, Form> Accessed(std::string name, Get get, Set set) {
    using Kind = KindOf<K>;
    using T = typename Kind::type;
    Property<Owner, Form> p;
    p.name = std::move(name);
    p.get = [get](const Owner& owner) { return Kind::To(static_cast<T>(std::invoke(get, owner))); };
    if constexpr (!std::is_null_pointer_v<Set>)
        p.let = [set](Owner& owner, const vb::Variant& value) { std::invoke(set, owner, Kind::From(value)); };
    return p;
}

// The description of a declared row; the row macros call it.
template <class K, class Owner, class Form = NoForm, class Get, class Set, class Store, class Initial>
Property<Owner, Form> Declared(std::string name, Get get, Set set, Store store,
                               const PropertyOptions<Owner, ValueOf<K>>& options, Initial initial) {
    using T = ValueOf<K>;
    Property<Owner, Form> p = Accessed<K, Owner, Form>(name, get, set);
    if (options.readOnly) p.let = nullptr;
    if constexpr (std::equality_comparable<T>) {  // a bag compares with the default
        if (options.saved)
            p.template KeepAs<T>(name, get, store, [initial](const Owner&) { return T(initial()); });
    }
    return p;
}

// A class's properties in its order (interface order for scripts, writing order for bags).
template <class Owner, class Form = NoForm>
class PropertyTable {
public:
    using Entry = Property<Owner, Form>;

    PropertyTable() = default;
    PropertyTable(std::initializer_list<Entry> entries) : entries_(entries) {}

    PropertyTable& Add(Entry entry) {
        entries_.push_back(std::move(entry));
        return *this;
    }
    // A value only the bag keeps, under key: get(owner) -> T, store(owner, T).
    template <class T, class Get, class Store, class DefaultOf>
    PropertyTable& KeyWithDefault(std::string key, Get get, Store store, DefaultOf defaultOf) {
        Entry entry;
        entry.name = key;
        entry.template KeepAs<T>(std::move(key), get, store, defaultOf);
        return Add(std::move(entry));
    }
    template <class T, class Get, class Store>
    PropertyTable& Key(std::string key, Get get, Store store, T defaultValue) {
        return KeyWithDefault<T>(std::move(key), get, store,
                                 [defaultValue](const Owner&) { return defaultValue; });
    }

    size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    const Entry& operator[](size_t i) const { return entries_[i]; }
    const Entry& front() const { return entries_.front(); }
    const Entry& back() const { return entries_.back(); }
    const Entry* data() const { return entries_.data(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

    // The property of that script name (any ASCII case); nullptr when there is none.
    const Entry* Find(std::string_view name) const {
        auto fold = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        auto same = [&](std::string_view a) {
            return a.size() == name.size() && std::equal(a.begin(), a.end(), name.begin(),
                                                         [&](char x, char y) { return fold(x) == fold(y); });
        };
        for (const Entry& entry : entries_)
            if (entry.get && same(entry.name)) return &entry;
        return nullptr;
    }
    // Script access by name: 438 for a name the class lacks, 383 for a let of a read-only one.
    vb::Variant Get(const Owner& owner, std::string_view name) const { return Require(name).get(owner); }
    void Let(Owner& owner, std::string_view name, const vb::Variant& value) const {
        const Entry& entry = Require(name);
        if (!entry.let) throw vb::Error(vb::err::PropertyIsReadOnly);
        entry.let(owner, value);
    }

    // Writes the kept values in table order, leaving out each one at its default.
    template <class Bag>
    void Write(const Owner& owner, Bag& bag) const {
        for (const Entry& entry : entries_)
            if (entry.save)
                if (std::optional<vb::Variant> value = entry.save(owner))
                    bag.WriteProperty(entry.key, *value);
    }
    // Reads the keys in readOrder (table order when empty); a missing key restores the default.
    // The first error stops the reading silently: the keys not yet read keep their values.
    // Answers whether every key was read.
    template <class Bag>
    bool Read(Owner& owner, const Bag& bag, const std::vector<std::string_view>& readOrder = {}) const {
        auto restore = [&](const Entry& entry) {
            if (bag.Contains(entry.key)) {
                const vb::Variant saved = bag.ReadProperty(entry.key);
                entry.restore(owner, &saved);
            } else {
                entry.restore(owner, nullptr);
            }
        };
        try {
            if (readOrder.empty()) {
                for (const Entry& entry : entries_)
                    if (entry.restore) restore(entry);
            } else {
                for (std::string_view key : readOrder) restore(RequireKey(key));
            }
            return true;
        } catch (const vb::Error&) {
            return false;
        }
    }
    // The bag keys in writing order.
    std::vector<std::string> Keys() const {
        std::vector<std::string> keys;
        for (const Entry& entry : entries_)
            if (entry.save) keys.push_back(entry.key);
        return keys;
    }

private:
    const Entry& Require(std::string_view name) const {
        const Entry* entry = Find(name);
        if (!entry) throw vb::Error(vb::err::ObjectDoesntSupportMember);
        return *entry;
    }
    const Entry& RequireKey(std::string_view key) const {
        for (const Entry& entry : entries_)
            if (entry.restore && entry.key == key) return entry;
        throw vb::Error(vb::err::InvalidProcedureCall);
    }

    std::vector<Entry> entries_;
};

// The property as a member of the class's script table. guard(step) runs every let, so that an
// owner can give the errors it raises its own source.
template <class Owner, class Form, class Guard>
void AddScriptMember(MemberTable<Owner>& table, const Property<Owner, Form>& p, Guard guard) {
    auto get = [&p](Owner& self) { return p.get(self); };
    if (p.let)
        table.Property(p.name, get, [&p, guard](Owner& self, const vb::Variant& value) {
            guard([&] { p.let(self, value); });
        });
    else
        table.Property(p.name, get);
}
template <class Owner, class Form>
void AddScriptMember(MemberTable<Owner>& table, const Property<Owner, Form>& p) {
    AddScriptMember(table, p, [](auto&& step) { step(); });
}

}  // namespace com

// The row macros. Each takes a row X(Kind, Name, Default, Options, ...).
#define JX_PROPERTY_FIELD(Kind, Name, Default, Options, ...) ::com::ValueOf<Kind> Name##_ = Default;
// Back to the default, directly: no check, no hook.
#define JX_PROPERTY_RESET(Kind, Name, Default, Options, ...) Name##_ = Default;
#define JX_PROPERTY_GETTER(Kind, Name, Default, Options, ...) \
    ::com::GetterOf<::com::ValueOf<Kind>> Name() const {      \
        return Name##_;                                       \
    }
#define JX_PROPERTY_SETTER_DECLARATION(Kind, Name, Default, Options, ...) \
    void set##Name(::com::ValueOf<Kind> value);
// The options' hooks are called from a lambda in the setter, so that they may be protected members
// and need exist only where a row asks for them.
#define JX_PROPERTY_SETTER(Kind, Name, Default, Options, ...)                                         \
    void set##Name(::com::ValueOf<Kind> value) {                                                      \
        static constexpr auto options = ::com::PropertyOptions<Self, ::com::ValueOf<Kind>>() Options; \
        [&](auto& self) {                                                                             \
            if constexpr (options.runTimeOnly) self.RequireRunTime();                                 \
            if constexpr (options.hasTest)                                                            \
                if (!options.accepts(value)) self.RaiseInvalidPropertyValue();                        \
            self.Name##_ = std::move(value);                                                          \
            if constexpr (options.hasHook) (self.*options.changed)();                                 \
            if constexpr (options.notifies) self.PropertyChanged(#Name);                              \
        }(*this);                                                                                     \
    }
// NameProperty<Form>(): the row's description for the class's tables. A read-only row needs no setter.
#define JX_PROPERTY_DESCRIPTION(Kind, Name, Default, Options, ...)                       \
    template <class Form = ::com::NoForm>                                                \
    static ::com::Property<Self, Form> Name##Property() {                                \
        using Value = ::com::ValueOf<Kind>;                                              \
        static constexpr auto options = ::com::PropertyOptions<Self, Value>() Options;   \
        return ::com::Declared<Kind, Self, Form>(                                        \
            #Name, [](const Self& owner) -> Value { return owner.Name##_; },             \
            [](auto& owner, Value value) {                                               \
                if constexpr (!options.readOnly) owner.set##Name(std::move(value));      \
            },                                                                           \
            [](Self& owner, Value value) { owner.Name##_ = std::move(value); }, options, \
            [] { return static_cast<Value>(Default); });                                 \
    }

// Accessors and descriptions of every row of LIST; the fields come from JX_PROPERTY_FIELDS(LIST).
#define JX_PROPERTIES(LIST)  \
    LIST(JX_PROPERTY_GETTER) \
    LIST(JX_PROPERTY_SETTER) \
    LIST(JX_PROPERTY_DESCRIPTION)
// Rows scripts only read and the class sets through its own operations: getters and descriptions.
#define JX_READ_ONLY_PROPERTIES(LIST) \
    LIST(JX_PROPERTY_GETTER)          \
    LIST(JX_PROPERTY_DESCRIPTION)
#define JX_PROPERTIES_WITH_OWN_SETTERS(LIST) \
    LIST(JX_PROPERTY_GETTER)                 \
    LIST(JX_PROPERTY_SETTER_DECLARATION)     \
    LIST(JX_PROPERTY_DESCRIPTION)
#define JX_PROPERTY_FIELDS(LIST) LIST(JX_PROPERTY_FIELD)
// One table entry per row: `{LIST(JX_PROPERTY_ENTRY)}` where Self names the class.
#define JX_PROPERTY_ENTRY(Kind, Name, ...) Self::Name##Property(),
