#pragma once
// Values and host objects crossing between Variants and the JScript engine.
#include <string>

#include "platform/script/ScriptEngine.h"
#include "platform/vb/Variant.h"

struct duk_hthread;

namespace script::js {

// Defines the helpers the engine's globals and rewritten code rely on (ActiveXObject, Enumerator,
// the indexed-property reference, the loop tick).
void InstallBridge(duk_hthread* ctx, script::Watchdog& watchdog);

void PushVariant(duk_hthread* ctx, const vb::Variant& value);
// Raises 13 for a value the host cannot hold (a function, an ordinary object).
vb::Variant ToVariant(duk_hthread* ctx, int index);

// addMembers(object, names): each name becomes a global that reads, writes or calls that member.
inline constexpr const char* kAddMembersFunction = "__jxAddMembers";

// Properties of script errors that came from the host: the number, source and description survive a
// trip through script code.
inline constexpr const char* kNumberProperty = "number";
inline constexpr const char* kDescriptionProperty = "description";
inline constexpr const char* kSourceProperty = "source";

}  // namespace script::js
