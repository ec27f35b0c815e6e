#pragma once
// A class lists each member once (name, getter/setter or method) and gets its Dispatch from the
// table. Parameters and results convert as platform/com/VariantConversion.h says; std::optional<...>
// of those types is an optional trailing parameter (absent or Missing gives nullopt).
// A non-const reference parameter (double&, vb::Variant&, ...) is by reference: what the member leaves
// in it goes back to the caller's variable. A callable whose only argument after the object is
// com::Args& takes any number of arguments as they come.
// Errors: 438 no such member, 450 wrong number of arguments, 13 an argument that does not convert,
// 383 assignment to a read-only property, 394 reading a write-only one.
// Events are com::Event members listed by name; a script host delivers them to the script's
// procedures (platform/script/ScriptEvents.h).
//
//   const com::MemberTable<Field>& Field::Members() {
//       static const auto table = com::MemberTable<Field>("Field")
//           .Property("Value", &Field::Value, &Field::setValue)
//           .Method("Clear", &Field::Clear)
//           .Event("Changed", &Field::Changed)  // com::Event<int32_t, bool&> Changed;
//           .Default("Value");
//       return table;
//   }
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/com/Dispatch.h"
#include "platform/com/VariantConversion.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/Error.h"

namespace com {

namespace detail {

std::string FoldCase(std::string_view name);

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

// One argument on its way to a parameter of type P, and back for a by-reference parameter.
template <class P>
class ArgSlot {
    using Value = std::remove_cvref_t<P>;
    static constexpr bool kByRef =
        std::is_lvalue_reference_v<P> && !std::is_const_v<std::remove_reference_t<P>>;

public:
    ArgSlot(Args& args, size_t i) : arg_(i < args.size() ? args[i] : nullptr) {
        if constexpr (IsOptional<Value>::value) {
            if (arg_ && !arg_->IsMissing()) value_ = FromVariant<typename Value::value_type>(*arg_);
        } else if constexpr (!std::is_same_v<Value, vb::Variant>) {
            value_ = FromVariant<Value>(*arg_);
        }
    }
    decltype(auto) get() {
        if constexpr (std::is_same_v<Value, vb::Variant>) {
            return static_cast<vb::Variant&>(*arg_);
        } else {
            return static_cast<Value&>(value_);
        }
    }
    void WriteBack() {
        if constexpr (kByRef && !std::is_same_v<Value, vb::Variant> && !IsOptional<Value>::value) {
            *arg_ = ToVariant(value_);
        }
    }

private:
    vb::Variant* arg_;
    [[no_unique_address]] std::conditional_t<std::is_same_v<Value, vb::Variant>, std::monostate, Value>
        value_{};
};

template <class... P>
constexpr int RequiredCount() {
    constexpr bool optional[] = {IsOptional<std::remove_cvref_t<P>>::value..., false};
    int required = 0;
    for (int i = 0; i < static_cast<int>(sizeof...(P)); ++i)
        if (!optional[i]) required = i + 1;
    return required;
}

void CheckArgCount(size_t given, int minArgs, int maxArgs);

template <class T>
struct Thunk {
    std::function<vb::Variant(T&, Args&)> call;
    int minArgs = 0;
    int maxArgs = 0;
};

template <class T, class Fn, class... P, size_t... I>
vb::Variant CallConverted(T& self, const Fn& fn, Args& args, std::index_sequence<I...>) {
    std::tuple<ArgSlot<P>...> argSlots{ArgSlot<P>(args, I)...};
    using R = std::invoke_result_t<const Fn&, T&, P...>;
    if constexpr (std::is_void_v<R>) {
        std::invoke(fn, self, std::get<I>(argSlots).get()...);
        (std::get<I>(argSlots).WriteBack(), ...);
        return {};
    } else {
        vb::Variant result = ToVariant(std::invoke(fn, self, std::get<I>(argSlots).get()...));
        (std::get<I>(argSlots).WriteBack(), ...);
        return result;
    }
}

template <class T, class Fn, class... P>
Thunk<T> MakeThunkFrom(Fn fn) {
    Thunk<T> thunk;
    if constexpr (sizeof...(P) == 1 && (std::is_same_v<P, Args&> && ...)) {
        thunk.minArgs = 0;
        thunk.maxArgs = 0x7fff;
        thunk.call = [fn](T& self, Args& args) -> vb::Variant {
            using R = std::invoke_result_t<const Fn&, T&, Args&>;
            if constexpr (std::is_void_v<R>) {
                std::invoke(fn, self, args);
                return {};
            } else {
                return ToVariant(std::invoke(fn, self, args));
            }
        };
    } else {
        thunk.minArgs = RequiredCount<P...>();
        thunk.maxArgs = static_cast<int>(sizeof...(P));
        thunk.call = [fn, minArgs = thunk.minArgs, maxArgs = thunk.maxArgs](T& self, Args& args) {
            CheckArgCount(args.size(), minArgs, maxArgs);
            return CallConverted<T, Fn, P...>(self, fn, args, std::index_sequence_for<P...>{});
        };
    }
    return thunk;
}

template <class T, class Sig>
struct LambdaTraits;
template <class T, class L, class R, class Self, class... P>
struct LambdaTraits<T, R (L::*)(Self, P...) const> {
    template <class Fn>
    static Thunk<T> Make(Fn fn) {
        return MakeThunkFrom<T, Fn, P...>(std::move(fn));
    }
};

template <class T, class R, class C, class... P>
Thunk<T> MakeThunk(R (C::*fn)(P...)) {
    return MakeThunkFrom<T, R (C::*)(P...), P...>(fn);
}
template <class T, class R, class C, class... P>
Thunk<T> MakeThunk(R (C::*fn)(P...) const) {
    return MakeThunkFrom<T, R (C::*)(P...) const, P...>(fn);
}
// A lambda or function object called as fn(T& self, params...).
template <class T, class Fn>
Thunk<T> MakeThunk(Fn fn) {
    return LambdaTraits<T, decltype(&Fn::operator())>::Make(std::move(fn));
}

// A handler of a com::Event<P...> that hands the raised values to a sink as Variants and takes
// back what the sink left in the by-reference ones (a value that does not convert leaves the
// raiser's).
template <class E>
struct EventBridge;
template <class... P>
struct EventBridge<::com::Event<P...>> {
    template <class Param>
    static constexpr bool kByRef =
        std::is_lvalue_reference_v<Param> && !std::is_const_v<std::remove_reference_t<Param>>;

    static EventConnection Subscribe(::com::Event<P...>& event, std::string name, EventSink sink) {
        return event.Subscribe([name = std::move(name), sink = std::move(sink)](P... params) {
            Deliver(name, sink, std::index_sequence_for<P...>{}, params...);
        });
    }

private:
    template <size_t... I, class... A>
    static void Deliver(const std::string& name, const EventSink& sink, std::index_sequence<I...>,
                        A&... params) {
        static const std::vector<bool> byRef{kByRef<P>...};
        std::vector<vb::Variant> values{ToVariant(params)...};
        Args args;
        for (vb::Variant& value : values) args.push_back(&value);
        sink(name, args, byRef);
        (WriteBack<P>(params, values[I]), ...);
    }
    template <class Param, class A>
    static void WriteBack(A& param, const vb::Variant& value) {
        if constexpr (kByRef<Param>) {
            try {
                param = FromVariant<std::remove_cvref_t<Param>>(value);
            } catch (const vb::Error&) {
            }
        }
    }
};

// The default member of the object a parameterless property returned, called with the arguments
// written after the property: obj.Fields(2) where Fields takes no index.
vb::Variant InvokeOnResult(const vb::Variant& result, CallKind kind, Args& args);

}  // namespace detail

template <class T>
class MemberTable {
public:
    explicit MemberTable(std::string typeName) : typeName_(std::move(typeName)) {}

    template <class Getter>
    MemberTable& Property(std::string name, Getter getter) {
        Entry& entry = Add(std::move(name));
        entry.getter = detail::MakeThunk<T>(std::move(getter));
        return *this;
    }
    // The setter takes the index arguments of the getter, then the value.
    template <class Getter, class Setter>
    MemberTable& Property(std::string name, Getter getter, Setter setter) {
        Entry& entry = Add(std::move(name));
        entry.getter = detail::MakeThunk<T>(std::move(getter));
        entry.setter = detail::MakeThunk<T>(std::move(setter));
        return *this;
    }
    template <class Setter>
    MemberTable& WriteOnlyProperty(std::string name, Setter setter) {
        Entry& entry = Add(std::move(name));
        entry.setter = detail::MakeThunk<T>(std::move(setter));
        return *this;
    }
    template <class Fn>
    MemberTable& Method(std::string name, Fn method) {
        Entry& entry = Add(std::move(name));
        entry.method = detail::MakeThunk<T>(std::move(method));
        return *this;
    }
    // The member used when a call names none; it must be listed already.
    MemberTable& Default(std::string_view name) {
        defaultKey_ = detail::FoldCase(name);
        return *this;
    }
    // For Each over the object: fn(T&) returns the items.
    template <class Fn>
    MemberTable& Enumerate(Fn fn) {
        enumerate_ = std::move(fn);
        return *this;
    }

    // An event scripts receive: event(self) is the com::Event<...> the class raises (a member
    // pointer or a callable). Its values go to scripts as results do; a non-const reference
    // parameter is by reference.
    template <class Accessor>
    MemberTable& Event(std::string name, Accessor event) {
        events_.push_back(EventEntry{name, [event, name](T& self, const EventSink& sink) {
                                         auto& raised = std::invoke(event, self);
                                         using E = std::remove_cvref_t<decltype(raised)>;
                                         return detail::EventBridge<E>::Subscribe(raised, name, sink);
                                     }});
        return *this;
    }

    const std::string& TypeName() const { return typeName_; }

    vb::Variant Invoke(T& self, std::string_view name, CallKind kind, Args& args) const {
        const Entry& entry = Lookup(name);
        if (kind == CallKind::Method || kind == CallKind::PropertyGet) {
            if (entry.method) return entry.method->call(self, args);
            if (!entry.getter) throw vb::Error(vb::err::PropertyIsWriteOnly);
            if (entry.getter->maxArgs == 0 && !args.empty()) {
                Args none;
                return detail::InvokeOnResult(entry.getter->call(self, none), kind, args);
            }
            return entry.getter->call(self, args);
        }
        if (entry.method) throw vb::Error(vb::err::ObjectDoesntSupportMember);
        if (entry.setter && (static_cast<int>(args.size()) <= entry.setter->maxArgs || !entry.getter))
            return entry.setter->call(self, args);
        if (entry.getter && entry.getter->maxArgs == 0 && args.size() > 1) {
            Args none;
            return detail::InvokeOnResult(entry.getter->call(self, none), kind, args);
        }
        if (!entry.setter) throw vb::Error(vb::err::PropertyIsReadOnly);
        return entry.setter->call(self, args);
    }

    std::optional<MemberInfo> Find(std::string_view name) const {
        const Entry* entry = TryLookup(name);
        if (!entry) return std::nullopt;
        MemberInfo info;
        info.name = entry->name;
        info.isMethod = entry->method.has_value();
        info.canGet = entry->getter.has_value() || info.isMethod;
        info.canSet = entry->setter.has_value();
        if (entry->method) {
            info.minArgs = entry->method->minArgs;
            info.maxArgs = entry->method->maxArgs;
        } else if (entry->getter) {
            info.minArgs = entry->getter->minArgs;
            info.maxArgs = entry->getter->maxArgs;
        } else {
            info.minArgs = entry->setter->minArgs - 1;
            info.maxArgs = entry->setter->maxArgs - 1;
        }
        return info;
    }

    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const Entry& entry : order_) names.push_back(entry.name);
        return names;
    }

    std::vector<vb::Variant> NewEnum(T& self) const {
        if (!enumerate_) throw vb::Error(vb::err::ObjectDoesntSupportMember);
        return enumerate_(self);
    }

    std::vector<std::string> EventNames() const {
        std::vector<std::string> names;
        for (const EventEntry& entry : events_) names.push_back(entry.name);
        return names;
    }
    std::vector<EventConnection> ConnectEvents(T& self, const EventSink& sink) const {
        std::vector<EventConnection> connections;
        for (const EventEntry& entry : events_) connections.push_back(entry.connect(self, sink));
        return connections;
    }

private:
    struct Entry {
        std::string name;
        std::optional<detail::Thunk<T>> getter;
        std::optional<detail::Thunk<T>> setter;
        std::optional<detail::Thunk<T>> method;
    };

    Entry& Add(std::string name) {
        std::string key = detail::FoldCase(name);
        auto found = index_.find(key);
        if (found != index_.end()) return order_[found->second];
        index_.emplace(std::move(key), order_.size());
        order_.push_back(Entry{std::move(name), {}, {}, {}});
        return order_.back();
    }
    const Entry* TryLookup(std::string_view name) const {
        auto found = index_.find(name.empty() ? defaultKey_ : detail::FoldCase(name));
        return found == index_.end() ? nullptr : &order_[found->second];
    }
    const Entry& Lookup(std::string_view name) const {
        const Entry* entry = TryLookup(name);
        if (!entry) throw vb::Error(vb::err::ObjectDoesntSupportMember);
        return *entry;
    }

    std::string typeName_;
    std::vector<Entry> order_;
    std::unordered_map<std::string, size_t> index_;
    std::string defaultKey_ = "\x01";  // matches no name until Default() is called
    std::function<std::vector<vb::Variant>(T&)> enumerate_;
    struct EventEntry {
        std::string name;
        std::function<EventConnection(T&, const EventSink&)> connect;
    };
    std::vector<EventEntry> events_;
};

// Base of a class whose members come from its table: T provides
// `static const com::MemberTable<T>& Members();`.
template <class T>
class Dispatchable : public Dispatch {
public:
    vb::Variant Invoke(std::string_view name, CallKind kind, Args& args) override {
        return T::Members().Invoke(static_cast<T&>(*this), name, kind, args);
    }
    std::optional<MemberInfo> FindMember(std::string_view name) const override {
        return T::Members().Find(name);
    }
    std::vector<std::string> MemberNames() const override { return T::Members().Names(); }
    std::vector<vb::Variant> NewEnum() override { return T::Members().NewEnum(static_cast<T&>(*this)); }
    std::string TypeName() const override { return T::Members().TypeName(); }
    std::vector<EventConnection> ConnectEvents(const EventSink& sink) override {
        return T::Members().ConnectEvents(static_cast<T&>(*this), sink);
    }
};

}  // namespace com
