#include "sync/SelectEngine.h"

#include "select/ViewState.h"

namespace jxsync {

jxselect::JXselect& SharedSelect() {
    // The selection library keeps its current object for the run; the sync tool makes no other.
    const auto& current = jxselect::CurrentView().CurrentObject;
    if (current) return *current;
    jxselect::JXselect::Create();
    return *current;
}

}  // namespace jxsync
