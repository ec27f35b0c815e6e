#include "select/ViewState.h"

#include "platform/vb/Error.h"
#include "select/JXselect.h"

namespace jxselect {
namespace {

ViewState& Slot() {
    thread_local ViewState state;
    return state;
}

}  // namespace

ViewState& CurrentView() {
    return Slot();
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
