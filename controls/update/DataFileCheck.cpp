#include "controls/update/DataFileCheck.h"

#include "engine/JXaccess.h"
#include "select/JXselect.h"
#include "select/RowRecord.h"

namespace jxupdate {

bool DataFileChanged(const EntryState& state) {
    return jxselect::DataFileChangedSinceView(*state.JXselect, *state.Engine());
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
