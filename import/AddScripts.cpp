#include "import/AddScripts.h"

#include "platform/fs/Path.h"
#include "platform/script/ScriptFiles.h"
#include "platform/script/vbs/VBScriptEngine.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/Strings.h"

namespace jxadd {

bool AddScripts::LoadScripts(const std::string& systemFolder, const std::string& applicationPath,
                             vb::ObjectPtr jxFile, vb::ObjectPtr parms) {
    vbs::RegisterVBScript();  // the default language of user scripts
    try {
        std::string globalText =
            script::ReadScriptFile(files::WithTrailingSeparator(systemFolder) + "JXscript.jxx");
        std::string appText = script::ReadScriptFile(applicationPath + ".jxx");
        text_ = script::CombineScripts(globalText, appText);
        host_.setLanguage("VBSCRIPT");
        host_.Reset();
        host_.setTimeout(-1);
    } catch (const std::exception&) {
        text_.clear();  // the host could not be prepared: the run goes on without hooks
        return true;
    }
    if (text_.empty()) return true;
    try {
        host_.setLanguage(script::GetScriptLanguage(text_));
        host_.AddObject("JXfile", std::move(jxFile), false);
        host_.AddObject("Parms", std::move(parms), false);
        host_.AddCode(text_);
        loaded_ = true;
    } catch (const std::exception&) {
        Report("Loading Script ...");
    }
    return loaded_;
}

std::string AddScripts::RunHook(const std::string& name, const std::string& action) {
    if (!loaded_) return {};
    try {
        for (const script::Procedure& p : host_.Modules().Item(1).Procedures()) {
            if (vb::UCase(p.Name()) != vb::UCase(name)) continue;
            vb::Variant answer = host_.Run(p.Name(), {vb::Variant(action)});
            return answer.IsEmpty() || answer.IsNull() ? std::string() : vb::CStr(answer);
        }
    } catch (const std::exception&) {
        Report(name);
    }
    return {};
}

void AddScripts::Report(const std::string& procedure) {
    const script::ScriptErrorInfo& e = host_.Error();
    ui::MsgBox(script::FormatScriptError(e.Number(), e.Description(), procedure, e.Line(), text_),
               ui::vbOKOnly, e.Source());
}

}  // namespace jxadd
