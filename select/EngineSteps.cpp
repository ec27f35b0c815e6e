#include "select/EngineSteps.h"

#include "platform/vb/Error.h"
#include "select/ViewState.h"

namespace jxselect {
namespace {

std::function<void(JXselect&)>& WizardWindow() {
    static std::function<void(JXselect&)> show;
    return show;
}

}  // namespace

void ExecuteCurrentView(bool /*fireEvent*/) {
    // Reading records into the repository comes with the execution of views.
    CurrentView().Cancel = false;
}

void SaveRepositoryAs(jxrep::JxRepository& /*dataSource*/, const std::string& /*filename*/) {
    throw vb::Error(vb::err::InvalidProcedureCall, "JXSelect", "Saving a selection is not available yet");
}

void SetupForScripting() {}

std::string RunScriptProcedure(const std::string& /*name*/, JXselect& /*object*/,
                               jxrep::JxRepository& /*repository*/) {
    return {};
}

void SetWizardWindow(std::function<void(JXselect&)> show) {
    WizardWindow() = std::move(show);
}

void ShowWizardWindow(JXselect& object) {
    if (WizardWindow()) WizardWindow()(object);
}

}  // namespace jxselect
