#include "controls/update/EntryScripts.h"

#include "controls/update/UpdateRoutines.h"
#include "engine/JXaccess.h"
#include "platform/fs/Folders.h"
#include "platform/script/ScriptFiles.h"
#include "platform/script/vbs/VBScriptEngine.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/Strings.h"
#include "repository/JxRepository.h"
#include "select/JXselect.h"
#include "select/ScriptProcedures.h"

namespace jxupdate {
namespace {

constexpr const char* kDefaultLanguage = "VBSCRIPT";

void ReportScriptError(const EntryState& state, const std::string& procedure) {
    const script::ScriptErrorInfo& e = state.ScriptHost.Error();
    ui::MsgBox(script::FormatScriptError(e.Number(), e.Description(), procedure, e.Line(), state.ScriptText),
               ui::vbOKOnly, e.Source());
}

}  // namespace

void LoadScripts(EntryState& state) {
    DebugPrint("LoadScripts", "Started");
    vbs::RegisterVBScript();
    state.ScriptsLoaded = false;
    auto engine = state.Engine();
    const std::string globalText = script::ReadScriptFile(files::SystemDirectory() + kGlobalScriptName);
    const std::string appText =
        engine ? script::ReadScriptFile(engine->Filename() + kScriptExtension) : std::string();
    state.ScriptText = script::CombineScripts(globalText, appText);
    state.ScriptHost.setLanguage(kDefaultLanguage);
    state.ScriptHost.Reset();
    if (state.ScriptText.empty()) return;
    // A script that fails to load is told as the selection engine tells it, once an open: the
    // viewer's hooks have loaded the same text before the entry opens.
    state.ScriptsLoaded = jxselect::LoadUserScript(
        state.ScriptHost, state.ScriptText,
        {{"JXfile", engine}, {"JXrep", state.Repository}, {"JXselect", state.JXselect}}, true);
    DebugPrint("LoadScripts", "Ended");
}

std::string RunScriptHook(EntryState& state, const std::string& procedure, const std::string& action) {
    if (!state.ScriptsLoaded) return {};
    std::string name;
    for (const script::Procedure& p : state.ScriptHost.Modules().Item(1).Procedures()) {
        if (vb::UCase(p.Name()) == vb::UCase(procedure)) {
            name = p.Name();
            break;
        }
    }
    if (name.empty()) return {};
    state.RaiseScriptStart(procedure);
    std::string answer;
    try {
        std::vector<vb::Variant> args{vb::Variant(action)};
        const vb::Variant result = state.ScriptHost.RunByRef(name, args);
        answer = result.IsEmpty() || result.IsNull() ? std::string() : vb::CStr(result);
    } catch (const std::exception&) {
        ReportScriptError(state, procedure);
        answer.clear();
    }
    state.RaiseScriptEnd(procedure);
    return answer;
}

void ResetScripts(EntryState& state) {
    state.ScriptHost.Reset();
    state.ScriptsLoaded = false;
}

}  // namespace jxupdate
