#include "controls/update/DataFileCheck.h"

#include "engine/JXaccess.h"
#include "select/JXselect.h"

namespace jxupdate {

bool DataFileChanged(const EntryState& state) {
    const auto& engine = *state.Engine();
    const std::string& stamp = state.JXselect->LastJXDstamp();
    if (!stamp.empty()) return engine.JXDstamp() != stamp;
    return engine.JXDdateTime() != state.JXselect->LastJXDdateTime();
}

void NoteOwnWrite(EntryState& state, bool othersWrote) {
    const auto& engine = *state.Engine();
    state.JXselect->setLastJXDdateTime(engine.JXDdateTime());
    if (othersWrote)
        state.NeedsRefresh = true;
    else
        state.JXselect->setLastJXDstamp(engine.JXDstamp());
}

}  // namespace jxupdate
