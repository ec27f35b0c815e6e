/*
 * Turns an event raised by a connected object into a call of the script procedure named after the
 * object and the event. Connect stores the object's event connections; a later raise enters
 * Deliver, which finds the handler in the host's procedure list, runs it through RunByRef and
 * copies by-reference results into the raiser's arguments. The handler is looked up at each raise,
 * so code added after Connect is found too.
 */
#include "platform/script/ScriptEvents.h"

#include <memory>

#include "platform/com/MemberTable.h"
#include "platform/script/ScriptHost.h"

namespace script {

namespace {

// A by-reference argument as JScript sees it.
class ByRefArgument : public com::Dispatchable<ByRefArgument> {
public:
    explicit ByRefArgument(vb::Variant value) : value_(std::move(value)) {}
    const vb::Variant& value() const { return value_; }
    void setValue(const vb::Variant& value) { value_ = value; }

    static const com::MemberTable<ByRefArgument>& Members() {
        static const auto table = com::MemberTable<ByRefArgument>("ByRefArgument")
                                      .Property("value", &ByRefArgument::value, &ByRefArgument::setValue);
        return table;
    }

private:
    vb::Variant value_;
};

// Languages whose procedures cannot assign to their caller's variables.
bool TakesBoxedArguments(std::string_view language) {
    return com::detail::FoldCase(language) == "jscript";
}

}  // namespace

void ScriptEvents::Connect(const std::string& objectName, const vb::ObjectPtr& object) {
    com::DispatchPtr dispatch = com::AsDispatch(vb::Variant(object));
    if (!dispatch) return;
    // The callback captures this object, so a connection must not outlive it; keeping them in
    // connections_ ties the two lifetimes together.
    for (com::EventConnection& connection : dispatch->ConnectEvents(
             [this, objectName](std::string_view event, com::Args&args, const std::vector<bool>&byRef) {
                 Deliver(objectName, event, args, byRef);
             }))
        connections_.push_back(std::move(connection));
}

void ScriptEvents::Deliver(const std::string& objectName, std::string_view event, com::Args& args,
                           const std::vector<bool>& byRef) {
    const std::string wanted = com::detail::FoldCase(objectName + "_" + std::string(event));
    const Procedure* handler = nullptr;
    // The search goes on after a match: of procedures whose names differ only in letter case, the
    // last one listed runs.
    for (const Procedure& procedure : host_.Procedures())
        if (com::detail::FoldCase(procedure.Name()) == wanted) handler = &procedure;
    if (!handler) return;

    const bool boxed = TakesBoxedArguments(host_.Language());
    std::vector<vb::Variant> values;
    // One slot per argument, null where the argument is passed plainly; the write-back below picks
    // its source by that.
    std::vector<std::shared_ptr<ByRefArgument>> boxes(args.size());
    for (size_t i = 0; i < args.size(); ++i) {
        if (boxed && byRef[i]) {
            boxes[i] = std::make_shared<ByRefArgument>(*args[i]);
            values.emplace_back(vb::ObjectPtr(boxes[i]));
        } else {
            values.push_back(*args[i]);
        }
    }
    try {
        host_.RunByRef(handler->Name(), values);
    } catch (const vb::Error&) {
        // Kept in the host's Error; the raiser carries on.
    }
    // Runs after a failed handler as well, so a Cancel set before the error still reaches the
    // raiser.
    for (size_t i = 0; i < args.size(); ++i)
        if (byRef[i]) *args[i] = boxes[i] ? boxes[i]->value() : values[i];
}

}  // namespace script
