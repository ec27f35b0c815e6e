#pragma once
// The user scripts of the record entry control: the global JXscript.jxx and the application's
// .jxx loaded into the script host with the objects "JXfile", "JXrep" and "JXselect", and the
// hooks run by name with the action letter.
#include <string>

#include "controls/update/EntryState.h"

namespace jxupdate {

inline constexpr const char* kGlobalScriptName = "\\JXscript.jxx";
inline constexpr const char* kScriptExtension = ".jxx";

// Reads both scripts, resets the host (no time limit) and loads the combined text. A script the
// host refuses leaves no hook to run; it is reported in a message box once an open, with the
// selection engine's reports of it.
void LoadScripts(EntryState& state);
// The hook's answer as text: "" when no procedure of that name (any case) is loaded, and when
// it failed (reported). ScriptStart and ScriptEnd are raised around a hook that exists.
std::string RunScriptHook(EntryState& state, const std::string& procedure, const std::string& action);
// Drops the loaded code and objects, as the screen does when it closes.
void ResetScripts(EntryState& state);

}  // namespace jxupdate
