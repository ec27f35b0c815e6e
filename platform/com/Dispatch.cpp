/*
 * Supplies the defaults for objects without items or events, finds the callable object in a
 * Variant and wraps calls by name. The wrappers all end in Dispatch::Invoke and differ in the
 * CallKind they pass. Those that take their arguments by value point the callee at local copies,
 * so whatever it writes there is lost on return.
 */
#include "platform/com/Dispatch.h"

#include "platform/com/CollectionDispatch.h"
#include "platform/vb/Error.h"

namespace com {

std::vector<vb::Variant> Dispatch::NewEnum() {
    throw vb::Error(vb::err::ObjectDoesntSupportMember);
}

std::vector<EventConnection> Dispatch::ConnectEvents(const EventSink&) {
    return {};
}

DispatchPtr AsDispatch(const vb::Variant& value) {
    vb::ObjectPtr object = value.AsObject();
    if (auto dispatch = std::dynamic_pointer_cast<Dispatch>(object)) return dispatch;
    // A plain collection is no Dispatch, so each call makes a new wrapper for it; two wrappers of
    // one collection differ as objects but share its items.
    if (auto collection = std::dynamic_pointer_cast<vb::Collection>(object))
        return std::make_shared<CollectionDispatch>(std::move(collection));
    return nullptr;
}

DispatchPtr RequireDispatch(const vb::Variant& value) {
    // The order tells the errors apart: a number stops here, Nothing at the next line, and only a
    // real object that cannot be called by name gets as far as the last error.
    if (!value.IsObject()) throw vb::Error(vb::err::ObjectRequired);
    if (!value.AsObject()) throw vb::Error(vb::err::ObjectVariableNotSet);
    DispatchPtr dispatch = AsDispatch(value);
    if (!dispatch) throw vb::Error(vb::err::ObjectDoesntSupportMember);
    return dispatch;
}

namespace {
// The pointers refer to the vector's own elements, so it must neither grow nor go away while the
// Args are in use.
Args PointersTo(std::vector<vb::Variant>& values) {
    Args args;
    args.reserve(values.size());
    for (vb::Variant& value : values) args.push_back(&value);
    return args;
}
}  // namespace

vb::Variant CallMethod(Dispatch& object, std::string_view name, std::vector<vb::Variant> args) {
    Args pointers = PointersTo(args);
    return object.Invoke(name, CallKind::Method, pointers);
}

vb::Variant CallMethodByRef(Dispatch& object, std::string_view name, Args& args) {
    return object.Invoke(name, CallKind::Method, args);
}

vb::Variant GetProperty(Dispatch& object, std::string_view name, std::vector<vb::Variant> index) {
    Args pointers = PointersTo(index);
    return object.Invoke(name, CallKind::PropertyGet, pointers);
}

void SetProperty(Dispatch& object, std::string_view name, vb::Variant value, std::vector<vb::Variant> index) {
    // The kind is read before the value is moved from on the next line.
    const CallKind kind = value.IsObject() ? CallKind::PropertySet : CallKind::PropertyLet;
    // The value goes in after the index arguments, so index 2 and value 5 arrive as 2, 5. Pointers
    // are taken only afterwards, since this push_back may move the elements.
    index.push_back(std::move(value));
    Args pointers = PointersTo(index);
    object.Invoke(name, kind, pointers);
}

}  // namespace com
