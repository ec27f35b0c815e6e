#pragma once
// Objects that scripts and other libraries call by name: properties (get, let, set; with or without
// index arguments) and methods, names compared ignoring ASCII case, arguments as Variants.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/com/Event.h"
#include "platform/vb/Variant.h"

namespace com {

enum class CallKind {
    Method,
    PropertyGet,
    PropertyLet,  // assignment of a value
    PropertySet,  // assignment of an object (Set x.Prop = obj)
};

// The member a call names when it names none: obj(1), x = obj, obj = 5.
inline constexpr std::string_view DefaultMember = "";

// Call arguments in the order written. Every argument is a pointer the callee may write through, so a
// by-reference parameter (an out-parameter) changes the caller's variable. For PropertyLet and
// PropertySet the value assigned is the last element, after the index arguments.
using Args = std::vector<vb::Variant*>;

// What a caller may ask about a member before calling it (scripts decide with it whether `obj.Name`
// reads a value or yields something callable).
struct MemberInfo {
    std::string name;  // as the class spells it
    bool isMethod = false;
    bool canGet = false;
    bool canSet = false;
    int minArgs = 0;  // index arguments of a property, parameters of a method
    int maxArgs = 0;
};

// An event on its way to a script: its name as the class spells it and its arguments in order;
// byRef[i] marks one the handler may change, which then goes back to the raiser.
using EventSink = std::function<void(std::string_view event, Args& args, const std::vector<bool>& byRef)>;

class Dispatch : public vb::Object {
public:
    // Raises 438 for an unknown member, 450 for a wrong number of arguments, 13 for an argument that
    // does not convert, and whatever vb::Error the member itself raises.
    virtual vb::Variant Invoke(std::string_view name, CallKind kind, Args& args) = 0;

    // The member of that name (ignoring case); nothing when there is none. DefaultMember finds the
    // default member when the class has one.
    virtual std::optional<MemberInfo> FindMember(std::string_view name) const = 0;
    // The names of all members, for hosts that make an object's members global.
    virtual std::vector<std::string> MemberNames() const { return {}; }

    // For Each: the items at the time of the call. Raises 438 when the object is not a collection.
    virtual std::vector<vb::Variant> NewEnum();

    // Delivers every event of the object to the sink while the connections are held (none for an
    // object without events).
    virtual std::vector<EventConnection> ConnectEvents(const EventSink& sink);
};
using DispatchPtr = std::shared_ptr<Dispatch>;

// The Dispatch a Variant holds; nullptr when it holds none (Nothing, a number, another Object).
DispatchPtr AsDispatch(const vb::Variant& value);
// The same, raising 424 "Object required" for a value that is no object and 91 for Nothing.
DispatchPtr RequireDispatch(const vb::Variant& value);

// Calling by name from C++ with arguments by value; CallMethodByRef lets the callee write back.
vb::Variant CallMethod(Dispatch& object, std::string_view name, std::vector<vb::Variant> args = {});
vb::Variant CallMethodByRef(Dispatch& object, std::string_view name, Args& args);
vb::Variant GetProperty(Dispatch& object, std::string_view name, std::vector<vb::Variant> index = {});
// Uses PropertySet when the value is an object, PropertyLet otherwise.
void SetProperty(Dispatch& object, std::string_view name, vb::Variant value,
                 std::vector<vb::Variant> index = {});

}  // namespace com
