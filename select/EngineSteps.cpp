/*
 * Keeps one process-wide callback that shows the wizard; setting it again replaces it, and showing
 * without one does nothing.
 */
#include "select/EngineSteps.h"

#include "select/ViewState.h"

namespace jxselect {
namespace {

std::function<void(JXselect&)>& WizardWindow() {
    static std::function<void(JXselect&)> show;
    return show;
}

}  // namespace

void SetWizardWindow(std::function<void(JXselect&)> show) {
    WizardWindow() = std::move(show);
}

void ShowWizardWindow(JXselect& object) {
    if (WizardWindow()) WizardWindow()(object);
}

}  // namespace jxselect
