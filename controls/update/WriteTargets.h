#pragma once
// A save stores nothing when the template names a file of an application's set as its transaction
// file or as a field's output file: the append or the value record would break that application.
// Checked once a save, before its first write: the writer takes the transaction file's path when
// it begins and appends every line of the save there.
#include "controls/update/EntryState.h"

namespace jxupdate {

// Raises (vb::Error naming the key and the file) before the save writes anything.
void RefuseMemberTargets(const EntryState& state);

}  // namespace jxupdate
