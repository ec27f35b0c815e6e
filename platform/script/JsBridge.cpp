/*
 * Carries values and calls between scripts and host objects. PushVariant wraps a host object in a
 * Proxy whose target owns a pointer to its Dispatch, and the proxy's traps turn property access
 * into Invoke calls. A member that takes arguments reads as a function that remembers its object
 * and name, so the call happens in a second step. ToVariant goes the other way and gets the same
 * Dispatch back out of a proxy. InstallBridge has to run first, because the shared trap handler
 * and the watchdog are looked up in the global stash. Callbacks that can raise host errors run
 * inside Native.
 */
#include "platform/script/JsBridge.h"

#include <duktape.h>

#include <cmath>
#include <ctime>
#include <limits>
#include <memory>
#include <vector>

#include "platform/com/ClassFactory.h"
#include "platform/com/Dispatch.h"
#include "platform/fs/Encoding.h"
#include "platform/script/JsSource.h"
#include "platform/vb/DateTime.h"
#include "platform/vb/Error.h"

namespace script::js {

namespace {

// Script code cannot name hidden symbols, so these links do not appear as properties. Duktape also
// passes them by the proxy traps straight to the target, which is how DispatchAt can read the
// pointer through a proxy.
constexpr const char* kDispatchKey = DUK_HIDDEN_SYMBOL("jxDispatch");
constexpr const char* kTargetKey = DUK_HIDDEN_SYMBOL("jxTarget");
constexpr const char* kNameKey = DUK_HIDDEN_SYMBOL("jxName");
constexpr const char* kHandlerKey = DUK_HIDDEN_SYMBOL("jxHandler");
constexpr const char* kWatchdogKey = DUK_HIDDEN_SYMBOL("jxWatchdog");
constexpr const char* kSourceText = "JScript runtime error";

// Pushes a script error carrying the number, source and description of a host error.
void PushHostError(duk_context* ctx, const vb::Error& error) {
    const std::string description = files::Windows1252ToUtf8(error.Description());
    // The description goes in as an argument, not as the format, since it may contain percent
    // signs.
    duk_push_error_object(ctx, DUK_ERR_ERROR, "%s", description.c_str());
    duk_push_int(ctx, error.Number());
    duk_put_prop_string(ctx, -2, kNumberProperty);
    duk_push_string(ctx, description.c_str());
    duk_put_prop_string(ctx, -2, kDescriptionProperty);
    duk_push_string(ctx,
                    files::Windows1252ToUtf8(error.Source().empty() ? kSourceText : error.Source()).c_str());
    duk_put_prop_string(ctx, -2, kSourceProperty);
}

// Runs C++ code for a native function. Errors are turned into script errors and thrown only after
// every C++ object of the body is gone, because the engine unwinds with longjmp.
template <class Body>
duk_ret_t Native(duk_context* ctx, Body&& body) {
    // The handlers only note the failure. Throwing from inside a catch block would jump out of it
    // and leave the caught exception unreleased.
    bool failed = false;
    duk_ret_t result = 0;
    try {
        result = body();
    } catch (const vb::Error& e) {
        PushHostError(ctx, e);
        failed = true;
    } catch (const std::exception& e) {
        // Other C++ exceptions are reported under number 51 with their own text.
        PushHostError(ctx, vb::Error(51, "", e.what()));
        failed = true;
    }
    // duk_throw does not come back; the return merely gives the function a value to end with.
    if (failed) return duk_throw(ctx);
    return result;
}

std::string StringAt(duk_context* ctx, duk_idx_t index) {
    duk_size_t length = 0;
    // Nothing is converted here: a value that is not a string yields empty text. The explicit
    // length keeps text with embedded zero bytes whole.
    const char* text = duk_get_lstring(ctx, index, &length);
    return text ? files::Utf8ToWindows1252(std::string_view(text, length)) : std::string();
}

com::DispatchPtr DispatchAt(duk_context* ctx, duk_idx_t index) {
    if (!duk_is_object(ctx, index)) return nullptr;
    duk_get_prop_string(ctx, index, kDispatchKey);
    // An object without the key gives a null pointer, so plain script objects come out as "no
    // Dispatch". The caller gets its own copy of the pointer, which keeps the host object alive
    // during a call even if the proxy is collected.
    auto* holder = static_cast<com::DispatchPtr*>(duk_get_pointer(ctx, -1));
    duk_pop(ctx);
    return holder ? *holder : nullptr;
}

duk_ret_t FinalizeTarget(duk_context* ctx) {
    duk_get_prop_string(ctx, 0, kDispatchKey);
    delete static_cast<com::DispatchPtr*>(duk_get_pointer(ctx, -1));
    duk_pop(ctx);
    // A finalizer may run more than once for the same object. With the pointer cleared, a second
    // run deletes null, which does nothing.
    duk_push_pointer(ctx, nullptr);
    duk_put_prop_string(ctx, 0, kDispatchKey);
    return 0;
}

double SerialFromEpochMs(double ms) {
    // Rounding down matters before 1970: -500 ms is second -1, not second 0. Milliseconds are
    // dropped.
    const auto seconds = static_cast<time_t>(std::floor(ms / 1000));
    std::tm local{};
    localtime_r(&seconds, &local);
    const double day = vb::DateSerial(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
    const double time = vb::TimeSerial(local.tm_hour, local.tm_min, local.tm_sec);
    // In a negative date serial the fraction still counts forward from midnight, away from zero.
    // Day -1 at 06:00 is therefore -1 - 0.25 = -1.25, not -0.75.
    return day < 0 ? day - time : day + time;
}

double EpochMsFromSerial(double serial) {
    std::tm local{};
    local.tm_year = vb::Year(serial) - 1900;
    local.tm_mon = vb::Month(serial) - 1;
    local.tm_mday = vb::Day(serial);
    local.tm_hour = vb::Hour(serial);
    local.tm_min = vb::Minute(serial);
    local.tm_sec = vb::Second(serial);
    // -1 lets mktime work out whether daylight saving time applies; the serial holds local time
    // without saying so.
    local.tm_isdst = -1;
    return static_cast<double>(std::mktime(&local)) * 1000;
}

bool IsInstanceOf(duk_context* ctx, duk_idx_t index, const char* constructor) {
    // A negative index counts from the top and would point elsewhere after the push below.
    index = duk_normalize_index(ctx, index);
    duk_get_global_string(ctx, constructor);
    // A script can replace a global, and duk_instanceof raises an error when its right side is not
    // callable, so that is tested first.
    const bool result = duk_is_function(ctx, -1) && duk_instanceof(ctx, index, -1);
    duk_pop(ctx);
    return result;
}

// A by-reference box: an object literal whose own property `value` carries the argument.
bool IsBox(duk_context* ctx, duk_idx_t index) {
    if (!duk_is_object(ctx, index) || duk_is_function(ctx, index) || duk_is_array(ctx, index)) return false;
    index = duk_normalize_index(ctx, index);
    if (!duk_has_prop_string(ctx, index, "value")) return false;
    duk_get_prototype(ctx, index);
    duk_get_global_string(ctx, "Object");
    duk_get_prop_string(ctx, -1, "prototype");
    // The stack holds the object's prototype, Object and Object.prototype, so -3 and -1 are
    // compared. {value: 5} passes; an object made by a script's own constructor normally has
    // another prototype and does not.
    const bool plain = duk_strict_equals(ctx, -1, -3);
    duk_pop_3(ctx);
    return plain;
}

// Script arguments as the Dispatch receives them, with the boxes their by-reference results go to.
class CallArguments {
public:
    // Arguments on the stack from `first` to the top.
    static CallArguments FromStack(duk_context* ctx, duk_idx_t first) {
        CallArguments call;
        // The top is read once, before Add uses the stack for its own work.
        const duk_idx_t top = duk_get_top(ctx);
        for (duk_idx_t i = first; i < top; ++i) call.Add(ctx, i);
        return call;
    }
    // The elements of the array at `index`.
    static CallArguments FromArray(duk_context* ctx, duk_idx_t index) {
        CallArguments call;
        index = duk_normalize_index(ctx, index);
        const auto length = static_cast<duk_uarridx_t>(duk_get_length(ctx, index));
        for (duk_uarridx_t i = 0; i < length; ++i) {
            duk_get_prop_index(ctx, index, i);
            // Add gets a relative index here, so it must use it before leaving anything on the
            // stack.
            call.Add(ctx, -1);
            duk_pop(ctx);
        }
        return call;
    }

    com::Args& Pointers() {
        // The pointers lead into values_, so no argument may be added while the list is in use. A
        // member that changes a by-reference argument changes values_ itself, and WriteBack reads
        // it from there.
        pointers_.clear();
        for (vb::Variant& value : values_) pointers_.push_back(&value);
        return pointers_;
    }
    // Call this after Invoke has returned; when Invoke throws, the boxes keep their old contents.
    // The raw heap pointers do not keep a box alive. They hold because the boxes stay reachable as
    // arguments of the running native function, or as elements of its argument array.
    void WriteBack(duk_context* ctx) {
        for (size_t i = 0; i < values_.size(); ++i) {
            if (!boxes_[i]) continue;
            duk_push_heapptr(ctx, boxes_[i]);
            PushVariant(ctx, values_[i]);
            duk_put_prop_string(ctx, -2, "value");
            duk_pop(ctx);
        }
    }

private:
    void Add(duk_context* ctx, duk_idx_t index) {
        // boxes_ and values_ grow together, so one index serves both; null marks an argument that
        // gets nothing back.
        if (IsBox(ctx, index)) {
            boxes_.push_back(duk_get_heapptr(ctx, index));
            duk_get_prop_string(ctx, index, "value");
            values_.push_back(ToVariant(ctx, -1));
            duk_pop(ctx);
        } else {
            boxes_.push_back(nullptr);
            // An explicit undefined leaves an optional parameter out.
            values_.push_back(duk_is_undefined(ctx, index) ? vb::Variant::Missing() : ToVariant(ctx, index));
        }
    }

    std::vector<vb::Variant> values_;
    std::vector<void*> boxes_;
    com::Args pointers_;
};

com::DispatchPtr DispatchOfCurrentFunction(duk_context* ctx, std::string& name) {
    duk_push_current_function(ctx);
    duk_get_prop_string(ctx, -1, kNameKey);
    name = StringAt(ctx, -1);
    // The name now lies above the function, so the function is at -2.
    duk_get_prop_string(ctx, -2, kTargetKey);
    com::DispatchPtr dispatch = DispatchAt(ctx, -1);
    duk_pop_3(ctx);
    return dispatch;
}

// obj.Method(args), obj.Value(i): the function a member read yields.
duk_ret_t CallMember(duk_context* ctx) {
    return Native(ctx, [&] {
        std::string name;
        com::DispatchPtr dispatch = DispatchOfCurrentFunction(ctx, name);
        CallArguments call = CallArguments::FromStack(ctx, 0);
        // A property with arguments comes this way as well, so obj.Value(2) is also invoked as a
        // Method.
        vb::Variant result = dispatch->Invoke(name, com::CallKind::Method, call.Pointers());
        call.WriteBack(ctx);
        PushVariant(ctx, result);
        return 1;
    });
}

// A property with optional index arguments read without them: obj.Value + 1.
duk_ret_t MemberValueOf(duk_context* ctx) {
    return Native(ctx, [&] {
        // `this` is the function that PushMemberFunction made, not the host object; its two hidden
        // properties lead to the object and the member.
        duk_push_this(ctx);
        duk_get_prop_string(ctx, -1, kNameKey);
        const std::string name = StringAt(ctx, -1);
        duk_get_prop_string(ctx, -2, kTargetKey);
        com::DispatchPtr dispatch = DispatchAt(ctx, -1);
        duk_pop_3(ctx);
        com::Args none;
        PushVariant(ctx, dispatch->Invoke(name, com::CallKind::PropertyGet, none));
        return 1;
    });
}

void PushMemberFunction(duk_context* ctx, duk_idx_t target, const com::MemberInfo& member) {
    // The pushes below would shift a negative index.
    target = duk_normalize_index(ctx, target);
    duk_push_c_function(ctx, CallMember, DUK_VARARGS);
    duk_dup(ctx, target);
    // Holding the target keeps it from being finalized, so a member function kept in a variable
    // still works after the script has dropped the object.
    duk_put_prop_string(ctx, -2, kTargetKey);
    duk_push_string(ctx, files::Windows1252ToUtf8(member.name).c_str());
    duk_put_prop_string(ctx, -2, kNameKey);
    // Only a property that can be read without arguments gets these. In obj.Value + 1 the engine
    // converts the function to a primitive and so reads the property.
    if (!member.isMethod && member.minArgs == 0) {
        duk_push_c_function(ctx, MemberValueOf, 0);
        duk_put_prop_string(ctx, -2, "valueOf");
        duk_push_c_function(ctx, MemberValueOf, 0);
        duk_put_prop_string(ctx, -2, "toString");
    }
}

// valueOf and toString of a host object: its default member, when it has one.
duk_ret_t HostValueOf(duk_context* ctx) {
    return Native(ctx, [&] {
        duk_push_this(ctx);
        com::DispatchPtr dispatch = DispatchAt(ctx, -1);
        if (dispatch && dispatch->FindMember(com::DefaultMember)) {
            com::Args none;
            PushVariant(ctx, dispatch->Invoke(com::DefaultMember, com::CallKind::PropertyGet, none));
        }
        // Without a default member the object itself is on top and is returned. The engine does
        // not accept an object as a primitive and goes on to toString.
        return 1;
    });
}

duk_ret_t HostToString(duk_context* ctx) {
    return Native(ctx, [&] {
        duk_push_this(ctx);
        com::DispatchPtr dispatch = DispatchAt(ctx, -1);
        if (dispatch && dispatch->FindMember(com::DefaultMember)) {
            com::Args none;
            PushVariant(ctx, dispatch->Invoke(com::DefaultMember, com::CallKind::PropertyGet, none));
            // Turns the default member's value into a string in place.
            duk_safe_to_string(ctx, -1);
        } else {
            duk_push_string(
                ctx, ("[object " + (dispatch ? dispatch->TypeName() : std::string("Object")) + "]").c_str());
        }
        return 1;
    });
}

// Proxy traps: (target, key[, value], receiver).
duk_ret_t TrapGet(duk_context* ctx) {
    // Symbols, which the engine itself looks up during conversions, name no host member. Answering
    // undefined lets its usual handling go on, where the lookup below would raise an error.
    if (duk_is_symbol(ctx, 1)) {
        duk_push_undefined(ctx);
        return 1;
    }
    return Native(ctx, [&] {
        const std::string name = StringAt(ctx, 1);
        // These two names are answered before the host is asked, so a host member with such a name
        // is not reached by this path.
        if (name == "valueOf" || name == "toString") {
            duk_push_c_function(ctx, name == "valueOf" ? HostValueOf : HostToString, 0);
            return 1;
        }
        // JSON.stringify asks each object for toJSON; undefined means there is none, while the
        // member lookup below could raise an error.
        if (name == "toJSON") {
            duk_push_undefined(ctx);
            return 1;
        }
        com::DispatchPtr dispatch = DispatchAt(ctx, 0);
        const std::optional<com::MemberInfo> member = dispatch->FindMember(name);
        // Reading an unknown member is an error here, unlike on a plain script object, where it
        // gives undefined.
        if (!member) throw vb::Error(vb::err::ObjectDoesntSupportMember);
        // Nothing is invoked yet for a method or a property that accepts arguments, because the
        // trap cannot tell whether a call follows. A property without arguments is read at once.
        if (member->isMethod || member->maxArgs > 0) {
            PushMemberFunction(ctx, 0, *member);
        } else {
            com::Args none;
            PushVariant(ctx, dispatch->Invoke(name, com::CallKind::PropertyGet, none));
        }
        return 1;
    });
}

duk_ret_t TrapSet(duk_context* ctx) {
    return Native(ctx, [&] {
        const std::string name = StringAt(ctx, 1);
        com::DispatchPtr dispatch = DispatchAt(ctx, 0);
        vb::Variant value = ToVariant(ctx, 2);
        com::Args args{&value};
        // A host object is assigned with PropertySet, any other value with PropertyLet.
        dispatch->Invoke(name, value.IsObject() ? com::CallKind::PropertySet : com::CallKind::PropertyLet,
                         args);
        // The engine takes the trap's result as the outcome of the assignment, so true must be
        // returned.
        duk_push_true(ctx);
        return 1;
    });
}

duk_ret_t TrapHas(duk_context* ctx) {
    if (duk_is_symbol(ctx, 1)) {
        duk_push_false(ctx);
        return 1;
    }
    return Native(ctx, [&] {
        com::DispatchPtr dispatch = DispatchAt(ctx, 0);
        duk_push_boolean(ctx, dispatch->FindMember(StringAt(ctx, 1)).has_value());
        return 1;
    });
}

// obj(args) on a host object whose default member takes arguments: a.Fields(3) is a.Fields.Item(3).
// The call reaches the proxy's target, which holds the object.
duk_ret_t CallDefault(duk_context* ctx) {
    return Native(ctx, [&] {
        duk_push_current_function(ctx);
        com::DispatchPtr dispatch = DispatchAt(ctx, -1);
        duk_pop(ctx);
        if (!dispatch) throw vb::Error(vb::err::ObjectDoesntSupportMember);
        CallArguments call = CallArguments::FromStack(ctx, 0);
        vb::Variant result = dispatch->Invoke(com::DefaultMember, com::CallKind::Method, call.Pointers());
        call.WriteBack(ctx);
        PushVariant(ctx, result);
        return 1;
    });
}

void PushHostObject(duk_context* ctx, com::DispatchPtr dispatch) {
    const std::optional<com::MemberInfo> byDefault = dispatch->FindMember(com::DefaultMember);
    // A proxy can be called only if its target can, so the kind of target is settled here, from
    // the default member.
    if (byDefault && (byDefault->isMethod || byDefault->maxArgs > 0)) {
        duk_push_c_function(ctx, CallDefault, DUK_VARARGS);
    } else {
        duk_push_object(ctx);
    }
    // The target owns this heap copy, and FinalizeTarget deletes it. Each push makes a new proxy,
    // so one host object pushed twice gives two script objects that are not equal under ===.
    duk_push_pointer(ctx, new com::DispatchPtr(std::move(dispatch)));
    duk_put_prop_string(ctx, -2, kDispatchKey);
    duk_push_c_function(ctx, FinalizeTarget, 1);
    duk_set_finalizer(ctx, -2);
    duk_push_global_stash(ctx);
    duk_get_prop_string(ctx, -1, kHandlerKey);
    // Taking out the stash leaves target and handler on top, the two values duk_push_proxy
    // replaces with the proxy.
    duk_remove(ctx, -2);
    duk_push_proxy(ctx, 0);
}

// __jxInvoke(object, name, kind, [args]): kind 1 reads, 2 assigns (the value last in args).
duk_ret_t InvokeIndexed(duk_context* ctx) {
    return Native(ctx, [&] {
        com::DispatchPtr dispatch = DispatchAt(ctx, 0);
        std::string name = StringAt(ctx, 1);
        if (!dispatch && name.empty() && duk_is_function(ctx, 0)) {
            // Member(i) = x on a member read before: the function knows its object and name.
            duk_get_prop_string(ctx, 0, kNameKey);
            name = StringAt(ctx, -1);
            duk_get_prop_string(ctx, 0, kTargetKey);
            dispatch = DispatchAt(ctx, -1);
            duk_pop_2(ctx);
        }
        if (!dispatch) throw vb::Error(vb::err::ObjectDoesntSupportMember);
        const bool assign = duk_get_int(ctx, 2) == 2;
        CallArguments call = CallArguments::FromArray(ctx, 3);
        com::Args& args = call.Pointers();
        com::CallKind kind = com::CallKind::PropertyGet;
        // An assignment needs at least one element, the new value at the end. The setter in the
        // prelude appends it: name "Item" with arguments [2] and value 5 arrives as [2, 5].
        if (assign) kind = args.back()->IsObject() ? com::CallKind::PropertySet : com::CallKind::PropertyLet;
        vb::Variant result = dispatch->Invoke(name, kind, args);
        call.WriteBack(ctx);
        PushVariant(ctx, result);
        return 1;
    });
}

duk_ret_t CreateHostObject(duk_context* ctx) {
    return Native(ctx, [&] {
        PushHostObject(ctx, com::CreateObject(StringAt(ctx, 0)));
        return 1;
    });
}

// __jxItems(collection): the items of a host collection, or an array as it is.
duk_ret_t CollectionItems(duk_context* ctx) {
    return Native(ctx, [&] {
        if (duk_is_array(ctx, 0)) {
            // A script array goes back as the same array, not a copy.
            duk_dup(ctx, 0);
            return 1;
        }
        com::DispatchPtr dispatch = DispatchAt(ctx, 0);
        if (!dispatch) throw vb::Error(vb::err::ObjectRequired);
        // The items are fetched in one go, so an Enumerator over a host collection walks the list
        // as it was when created.
        const std::vector<vb::Variant> items = dispatch->NewEnum();
        duk_push_array(ctx);
        for (size_t i = 0; i < items.size(); ++i) {
            PushVariant(ctx, items[i]);
            duk_put_prop_index(ctx, -2, static_cast<duk_uarridx_t>(i));
        }
        return 1;
    });
}

duk_ret_t Tick(duk_context* ctx) {
    duk_push_global_stash(ctx);
    duk_get_prop_string(ctx, -1, kWatchdogKey);
    auto* watchdog = static_cast<Watchdog*>(duk_get_pointer(ctx, -1));
    duk_pop_2(ctx);
    // The watchdog pointer is fetched outside, but Check runs in here so that what it throws
    // reaches the script as an error.
    return Native(ctx, [&] {
        watchdog->Check();
        duk_push_true(ctx);
        return 1;
    });
}

// ActiveXObject returns an object, so `new` yields the host proxy in place of a fresh one.
// __jxAddMembers defines accessors on its `this`, and they read and write the object anew at each
// use. The object from __jxRef receives its arguments once and uses them for both reading and
// writing `v`, so ref.v += 1 does not evaluate an index twice. These functions rely on non-strict
// mode where `this` has to be the global object.
constexpr const char* kPrelude = R"js(
function ActiveXObject(progId) { return __jxCreate(progId); }
function Enumerator(collection) {
    var items = __jxItems(collection), i = 0;
    this.atEnd = function () { return i >= items.length; };
    this.moveNext = function () { i++; };
    this.moveFirst = function () { i = 0; };
    this.item = function () { return items[i]; };
}
function __jxAddMembers(object, names) {
    names.forEach(function (name) {
        Object.defineProperty(this, name, {
            get: function () { return object[name]; },
            set: function (x) { object[name] = x; },
            configurable: true
        });
    }, this);
}
function __jxRef(object, name, args) {
    return {
        get v() { return __jxInvoke(object, name, 1, args); },
        set v(x) { __jxInvoke(object, name, 2, args.concat([x])); }
    };
}
)js";

void PutNative(duk_context* ctx, const char* name, duk_c_function fn, duk_idx_t nargs) {
    duk_push_c_function(ctx, fn, nargs);
    duk_put_global_string(ctx, name);
}

}  // namespace

void InstallBridge(duk_context* ctx, Watchdog& watchdog) {
    duk_push_global_stash(ctx);
    // Just the address is stored, so the watchdog must stay alive and in place as long as scripts
    // can run on this heap.
    duk_push_pointer(ctx, &watchdog);
    duk_put_prop_string(ctx, -2, kWatchdogKey);
    // One handler object serves the proxies of the whole heap. The counts below are the argument
    // numbers of the traps: get has the receiver as third, set has value and receiver, has takes
    // target and key.
    duk_push_object(ctx);
    duk_push_c_function(ctx, TrapGet, 3);
    duk_put_prop_string(ctx, -2, "get");
    duk_push_c_function(ctx, TrapSet, 4);
    duk_put_prop_string(ctx, -2, "set");
    duk_push_c_function(ctx, TrapHas, 2);
    duk_put_prop_string(ctx, -2, "has");
    duk_put_prop_string(ctx, -2, kHandlerKey);
    duk_pop(ctx);

    PutNative(ctx, kTickFunction, Tick, 0);
    PutNative(ctx, "__jxInvoke", InvokeIndexed, 4);
    PutNative(ctx, "__jxCreate", CreateHostObject, 1);
    PutNative(ctx, "__jxItems", CollectionItems, 1);
    // This call is not protected: an error in the prelude would go to the heap's fatal handler.
    duk_eval_string_noresult(ctx, kPrelude);
}

void PushVariant(duk_context* ctx, const vb::Variant& value) {
    // Whatever the type, exactly one value is pushed; callers such as WriteBack and the argument
    // loop of Run count on that.
    std::visit(
        [&](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::monostate> || std::is_same_v<T, vb::ErrorValue>) {
                duk_push_undefined(ctx);
            } else if constexpr (std::is_same_v<T, vb::NullValue>) {
                duk_push_null(ctx);
            } else if constexpr (std::is_same_v<T, bool>) {
                duk_push_boolean(ctx, v);
            } else if constexpr (std::is_same_v<T, vb::Currency>) {
                // Currency holds ten-thousandths as an integer: 12345 becomes 1.2345.
                duk_push_number(ctx, static_cast<double>(v.scaled) / 10000);
            } else if constexpr (std::is_same_v<T, vb::Date>) {
                duk_get_global_string(ctx, "Date");
                duk_push_number(ctx, EpochMsFromSerial(v.serial));
                // Takes the constructor and the milliseconds off the stack and leaves the new
                // Date.
                duk_new(ctx, 1);
            } else if constexpr (std::is_same_v<T, std::string>) {
                const std::string text = files::Windows1252ToUtf8(v);
                duk_push_lstring(ctx, text.data(), text.size());
            } else if constexpr (std::is_same_v<T, vb::ObjectPtr>) {
                com::DispatchPtr dispatch = com::AsDispatch(value);
                // An object that offers no Dispatch reaches the script as null.
                if (dispatch) {
                    PushHostObject(ctx, std::move(dispatch));
                } else {
                    duk_push_null(ctx);
                }
            } else if constexpr (std::is_same_v<T, vb::Variant::Bytes>) {
                // Bytes become an ordinary array of numbers, so on the way back ToVariant makes an
                // array of Variants, not Bytes.
                duk_push_array(ctx);
                for (size_t i = 0; i < v.size(); ++i) {
                    duk_push_int(ctx, v[i]);
                    duk_put_prop_index(ctx, -2, static_cast<duk_uarridx_t>(i));
                }
            } else if constexpr (std::is_same_v<T, vb::Variant::ArrayPtr>) {
                // Several dimensions come out flat, in storage order.
                duk_push_array(ctx);
                // A null array pointer gives an empty array.
                if (v) {
                    for (size_t i = 0; i < v->data.size(); ++i) {
                        PushVariant(ctx, v->data[i]);
                        duk_put_prop_index(ctx, -2, static_cast<duk_uarridx_t>(i));
                    }
                }
            } else {
                duk_push_number(ctx, static_cast<double>(v));
            }
        },
        value.storage());
}

vb::Variant ToVariant(duk_context* ctx, int index) {
    switch (duk_get_type(ctx, index)) {
        case DUK_TYPE_UNDEFINED: return {};
        case DUK_TYPE_NULL: return vb::Variant::Null();
        case DUK_TYPE_BOOLEAN: return vb::Variant(static_cast<bool>(duk_get_boolean(ctx, index)));
        case DUK_TYPE_NUMBER: {
            const double number = duk_get_number(ctx, index);
            // Whole numbers in the 32-bit range become integers: 5 does, while 3000000000 and 0.5
            // stay doubles. Negative zero stays a double because an integer would lose its sign,
            // and NaN fails the first comparison.
            const bool integral =
                std::trunc(number) == number && number >= std::numeric_limits<int32_t>::min() &&
                number <= std::numeric_limits<int32_t>::max() && !(number == 0 && std::signbit(number));
            return integral ? vb::Variant(static_cast<int32_t>(number)) : vb::Variant(number);
        }
        case DUK_TYPE_STRING: return vb::Variant(StringAt(ctx, index));
        case DUK_TYPE_OBJECT: break;
        default: throw vb::Error(vb::err::TypeMismatch);
    }
    // This comes before the other object tests, so a host object returns as itself and is never
    // examined as a script array or Date.
    if (com::DispatchPtr dispatch = DispatchAt(ctx, index))
        return vb::Variant(vb::ObjectPtr(std::move(dispatch)));
    index = duk_normalize_index(ctx, index);
    if (duk_is_array(ctx, index)) {
        std::vector<vb::Variant> items;
        const auto length = static_cast<duk_uarridx_t>(duk_get_length(ctx, index));
        for (duk_uarridx_t i = 0; i < length; ++i) {
            duk_get_prop_index(ctx, index, i);
            // Nested arrays recurse, and one element without a Variant form makes the whole
            // conversion fail.
            items.push_back(ToVariant(ctx, -1));
            duk_pop(ctx);
        }
        return vb::Variant::MakeArray(std::move(items));
    }
    if (IsInstanceOf(ctx, index, "Date")) {
        duk_get_prop_string(ctx, index, "getTime");
        duk_dup(ctx, index);
        // The method and its `this` are on the stack, as duk_pcall_method expects. A protected
        // call is used because a script may have replaced getTime.
        const bool ok = duk_pcall_method(ctx, 0) == DUK_EXEC_SUCCESS && duk_is_number(ctx, -1);
        const double ms = ok ? duk_get_number(ctx, -1) : 0;
        duk_pop(ctx);
        // An invalid Date has NaN as its time and no serial to stand for it.
        if (!ok || std::isnan(ms)) throw vb::Error(vb::err::TypeMismatch);
        return vb::Variant::FromDate(SerialFromEpochMs(ms));
    }
    // Plain objects and functions end here; they have no Variant form.
    throw vb::Error(vb::err::TypeMismatch);
}

}  // namespace script::js
