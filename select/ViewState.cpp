#include "select/ViewState.h"

#include "platform/vb/Error.h"
#include "select/JXselect.h"
#include "select/ViewWizard.h"

namespace jxselect {
namespace {

// Members end in reverse order: the view state, whose end ends the current object, goes first,
// while the wizard that object's end closes is still there.
struct ModuleState {
    std::unique_ptr<ViewWizard> wizard;
    ViewState view;
};

ModuleState& Module() {
    thread_local ModuleState state;
    return state;
}

ViewState& Slot() {
    return Module().view;
}

}  // namespace

ViewState& CurrentView() {
    return Slot();
}

std::unique_ptr<ViewWizard>& WizardSlot() {
    return Module().wizard;
}

jxaccess::JXaccess& RequireAccess() {
    if (!CurrentView().Access) throw vb::Error(vb::err::ObjectVariableNotSet);
    return *CurrentView().Access;
}

void ResetViewStateForTesting() {
    // The current object's end runs its termination, which reads the state; release it first.
    std::shared_ptr<JXselect> previous = std::move(Slot().CurrentObject);
    previous.reset();
    Slot() = ViewState{};
}

}  // namespace jxselect
