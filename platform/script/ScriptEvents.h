#pragma once
// Events of host objects reach the script as the script control delivers them: each event an object
// added to a ScriptHost raises runs the script's procedure <ObjectName>_<EventName> (any letter
// case) with the event's arguments, when the script has one.
//
// A class makes its events known on its member table, next to its methods:
//     com::Event<int32_t, bool&> BeforeChange;                  // raised as BeforeChange.Raise(v, cancel)
//     t.Event("BeforeChange", &Gauge::BeforeChange);
// Nothing more: ScriptHost::AddObject connects the object's events, Reset and the host's end drop them.
// An object that scripts reach but do not own (a window control) lists its events the same way
// (platform/com/BorrowedObject.h).
//
// By-reference parameters come back to the raiser:
//     VBScript  Sub Gauge1_BeforeChange(Value, Cancel): Cancel = True: End Sub
//     JScript   function Gauge1_BeforeChange(value, cancel) { cancel.value = true; }
// JScript cannot change its caller's variables, so there a by-reference argument arrives as an object
// whose `value` holds it, as host members take one.
//
// A handler's error never reaches the raiser (a window's input handler, a drawing step): the host's
// Error keeps it.
#include <string>
#include <string_view>
#include <vector>

#include "platform/com/Dispatch.h"
#include "platform/vb/Variant.h"

namespace script {

class ScriptHost;

// A host's connections to the events of its objects.
class ScriptEvents {
public:
    explicit ScriptEvents(ScriptHost& host) : host_(host) {}
    ScriptEvents(const ScriptEvents&) = delete;
    ScriptEvents& operator=(const ScriptEvents&) = delete;

    void Connect(const std::string& objectName, const vb::ObjectPtr& object);
    void Clear() { connections_.clear(); }

private:
    void Deliver(const std::string& objectName, std::string_view event, com::Args& args,
                 const std::vector<bool>& byRef);

    ScriptHost& host_;
    std::vector<com::EventConnection> connections_;
};

}  // namespace script
