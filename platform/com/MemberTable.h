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

// One member's call. The object comes as void* so that one compiled table (MemberTableBase) serves
// every class; the thunk, made where the class's table is written, casts it back (MakeThunk<T>).
struct Thunk {
    std::function<vb::Variant(void*, Args&)> call;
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
Thunk MakeThunkFrom(Fn fn) {
    Thunk thunk;
    if constexpr (sizeof...(P) == 1 && (std::is_same_v<P, Args&> && ...)) {
        thunk.minArgs = 0;
        thunk.maxArgs = 0x7fff;
        thunk.call = [fn](void* self, Args& args) -> vb::Variant {
            using R = std::invoke_result_t<const Fn&, T&, Args&>;
            if constexpr (std::is_void_v<R>) {
                std::invoke(fn, *static_cast<T*>(self), args);
                return {};
            } else {
                return ToVariant(std::invoke(fn, *static_cast<T*>(self), args));
            }
        };
    } else {
        thunk.minArgs = RequiredCount<P...>();
        thunk.maxArgs = static_cast<int>(sizeof...(P));
        thunk.call = [fn, minArgs = thunk.minArgs, maxArgs = thunk.maxArgs](void* self, Args& args) {
            CheckArgCount(args.size(), minArgs, maxArgs);
            return CallConverted<T, Fn, P...>(*static_cast<T*>(self), fn, args,
                                              std::index_sequence_for<P...>{});
        };
    }
    return thunk;
}

template <class T, class Sig>
struct LambdaTraits;
template <class T, class L, class R, class Self, class... P>
struct LambdaTraits<T, R (L::*)(Self, P...) const> {
    template <class Fn>
    static Thunk Make(Fn fn) {
        return MakeThunkFrom<T, Fn, P...>(std::move(fn));
    }
};

template <class T, class R, class C, class... P>
Thunk MakeThunk(R (C::*fn)(P...)) {
    return MakeThunkFrom<T, R (C::*)(P...), P...>(fn);
}
template <class T, class R, class C, class... P>
Thunk MakeThunk(R (C::*fn)(P...) const) {
    return MakeThunkFrom<T, R (C::*)(P...) const, P...>(fn);
}
// A lambda or function object called as fn(T& self, params...).
template <class T, class Fn>
Thunk MakeThunk(Fn fn) {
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

// What a table holds and does, the same for every class: the object comes as void* and the thunks
// cast it back. Compiled once (MemberTable.cpp) instead of in every file that sees a class's table.
class MemberTableBase {
public:
    explicit MemberTableBase(std::string typeName);

    const std::string& TypeName() const { return typeName_; }
    std::optional<MemberInfo> Find(std::string_view name) const;
    std::vector<std::string> Names() const;
    std::vector<std::string> EventNames() const;

protected:
    using Enumerator = std::function<std::vector<vb::Variant>(void*)>;
    using Connector = std::function<EventConnection(void*, const EventSink&)>;

    void AddGetter(std::string name, Thunk getter);
    void AddSetter(std::string name, Thunk setter);
    void AddMethod(std::string name, Thunk method);
    void SetDefault(std::string_view name);
    void SetEnumerator(Enumerator enumerate);
    void AddEvent(std::string name, Connector connect);

    vb::Variant InvokeOn(void* self, std::string_view name, CallKind kind, Args& args) const;
    std::vector<vb::Variant> NewEnumOf(void* self) const;
    std::vector<EventConnection> ConnectEventsOf(void* self, const EventSink& sink) const;

private:
    struct Entry {
        std::string name;
        std::optional<Thunk> getter;
        std::optional<Thunk> setter;
        std::optional<Thunk> method;
    };
    struct EventEntry {
        std::string name;
        Connector connect;
    };

    Entry& Add(std::string name);
    const Entry* TryLookup(std::string_view name) const;
    const Entry& Lookup(std::string_view name) const;

    std::string typeName_;
    std::vector<Entry> order_;
    std::unordered_map<std::string, size_t> index_;
    std::string defaultKey_ = "\x01";  // matches no name until Default() is called
    Enumerator enumerate_;
    std::vector<EventEntry> events_;
};

}  // namespace detail

template <class T>
class MemberTable : public detail::MemberTableBase {
public:
    explicit MemberTable(std::string typeName) : MemberTableBase(std::move(typeName)) {}

    template <class Getter>
    MemberTable& Property(std::string name, Getter getter) {
        AddGetter(std::move(name), detail::MakeThunk<T>(std::move(getter)));
        return *this;
    }
    // The setter takes the index arguments of the getter, then the value.
    template <class Getter, class Setter>
    MemberTable& Property(std::string name, Getter getter, Setter setter) {
        AddGetter(name, detail::MakeThunk<T>(std::move(getter)));
        AddSetter(std::move(name), detail::MakeThunk<T>(std::move(setter)));
        return *this;
    }
    template <class Setter>
    MemberTable& WriteOnlyProperty(std::string name, Setter setter) {
        AddSetter(std::move(name), detail::MakeThunk<T>(std::move(setter)));
        return *this;
    }
    template <class Fn>
    MemberTable& Method(std::string name, Fn method) {
        AddMethod(std::move(name), detail::MakeThunk<T>(std::move(method)));
        return *this;
    }
    // The member used when a call names none; it must be listed already.
    MemberTable& Default(std::string_view name) {
        SetDefault(name);
        return *this;
    }
    // For Each over the object: fn(T&) returns the items.
    template <class Fn>
    MemberTable& Enumerate(Fn fn) {
        SetEnumerator([fn = std::move(fn)](void* self) { return std::invoke(fn, *static_cast<T*>(self)); });
        return *this;
    }

    // An event scripts receive: event(self) is the com::Event<...> the class raises (a member
    // pointer or a callable). Its values go to scripts as results do; a non-const reference
    // parameter is by reference.
    template <class Accessor>
    MemberTable& Event(std::string name, Accessor event) {
        AddEvent(name, [event, name](void* self, const EventSink& sink) {
            auto& raised = std::invoke(event, *static_cast<T*>(self));
            using E = std::remove_cvref_t<decltype(raised)>;
            return detail::EventBridge<E>::Subscribe(raised, name, sink);
        });
        return *this;
    }

    vb::Variant Invoke(T& self, std::string_view name, CallKind kind, Args& args) const {
        return InvokeOn(&self, name, kind, args);
    }
    std::vector<vb::Variant> NewEnum(T& self) const { return NewEnumOf(&self); }
    std::vector<EventConnection> ConnectEvents(T& self, const EventSink& sink) const {
        return ConnectEventsOf(&self, sink);
    }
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
