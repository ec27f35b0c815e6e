// The JXselect methods over the user scripts: the security check and the script menu.
#include <algorithm>

#include "platform/vb/Strings.h"
#include "select/JXselect.h"
#include "select/ScriptProcedures.h"
#include "select/SelectTrace.h"

namespace jxselect {
namespace {

constexpr const char* kSecurityHook = "JX_Security";

// Each asked letter is looked up on its own, so asking several at once cannot slip past a level
// that lists them in another order. Asking nothing is under security whenever any level is set.
bool UnderSecurity(const std::string& function, const std::string& secLevel) {
    const std::string level = vb::UCase(secLevel);
    if (function.empty()) return !level.empty();
    const std::string asked = vb::UCase(function);
    return std::any_of(asked.begin(), asked.end(),
                       [&](char letter) { return level.find(letter) != std::string::npos; });
}

}  // namespace

bool JXselect::CheckSecurity(const std::string& JXFunction) {
    TraceClass("CheckSecurity", "Function=" + JXFunction);
    ViewState& s = CurrentView();
    s.UserIdentification.clear();
    jxaccess::JXaccess& access = RequireAccess();
    bool allowed = true;
    if (UnderSecurity(JXFunction, access.SecLevel())) {
        TraceClass("CheckSecurity", "Script: JX_Security");
        s.UserIdentification = RunSecurityProcedure(kSecurityHook, JXFunction + "," + access.Filename());
        allowed = !vb::Trim(s.UserIdentification).empty();
    }
    TraceClass("CheckSecurity", "UserID=" + s.UserIdentification);
    return allowed;
}

vb::Variant JXselect::GetScriptModules() {
    return vb::Variant::MakeArray(ListScriptProcedures());
}

void JXselect::ExecuteScriptModule(const std::string& ModuleName, const std::shared_ptr<JXselect>& objSelect,
                                   const std::shared_ptr<jxrep::JxRepository>& objRep) {
    TraceClass("ExecuteScriptModule", "Script: " + ModuleName);
    RunScriptProcedure(ModuleName, objSelect, objRep);
}

}  // namespace jxselect
