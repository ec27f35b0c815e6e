#pragma once
// The selection engine's user scripts: the global and application scripts, run in a fresh script host
// for each hook or chosen procedure, and the security script, kept loaded in one lasting host.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/vb/Variant.h"
#include "repository/JxRepository.h"

namespace script {
class ScriptHost;
}

namespace jxselect {

class JXselect;

// The objects a script host offers the script, by name.
using HostObjects = std::vector<std::pair<std::string, vb::ObjectPtr>>;

// The procedures that a view's execution runs for the viewer (Initialize with RunFromJX): the one
// after the application is opened again, and the two around the reading.
inline constexpr const char* kAfterOpenFile = "JX_AfterOpenFile";
inline constexpr const char* kBeforeOpenView = "JX_BeforeOpenView";
inline constexpr const char* kAfterOpenView = "JX_AfterOpenView";

// Whether the global and application scripts hold any of those (case ignored): no other procedure
// takes part in reading a view.
bool ScriptsHoldExecutionHooks();

// Runs the procedure named ProcName (case ignored) of the global and application scripts with the
// host objects JXfile, JXselect and JXrep; its answer as text. "" when there is no script or no such
// procedure, or after a script error, which is shown to the user.
std::string RunScriptProcedure(const std::string& ProcName, const std::shared_ptr<JXselect>& SelectObject,
                               const std::shared_ptr<jxrep::JxRepository>& Repository);

// Loads the global and application scripts' `text` into `host` with the objects (no time limit when
// asked); false after a failure to load. The failure is shown once between two Initialize calls,
// however often the scripts are loaded: by this engine's hooks and script menu, or by another host
// of the same open (the record entry control's).
bool LoadUserScript(script::ScriptHost& host, const std::string& text, const HostObjects& objects,
                    bool noTimeLimit);

// Element 0: the number of procedures (16-bit); then their names in the host's order. A script that
// fails to load is reported and leaves the names gathered so far.
std::vector<vb::Variant> ListScriptProcedures();

// Loads the security script into the lasting security host, replacing the previous one.
void SetupForScripting();

// Resets the security host and drops it (the end of a JXselect).
void DropSecurityHost();

// Runs ProcName of the security script with the one argument; "" when there is no security host or
// no such procedure, or after a script error.
std::string RunSecurityProcedure(const std::string& ProcName, const std::string& Argument);

}  // namespace jxselect
