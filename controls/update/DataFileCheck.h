#pragma once
// Whether the data file changed since the view ran, so that the rows' record numbers may no longer
// name the records the rows show.
#include "controls/update/EntryState.h"

namespace jxupdate {

// The view's stamp of the data file (size and time to the nanosecond) when it has one, its time to
// the second otherwise, against the file now.
bool DataFileChanged(const EntryState& state);

// After the entry's own write, which it put into the repository itself: the view's stamp follows
// the file, unless another program had written it too (`othersWrote`), which only a refresh shows.
void NoteOwnWrite(EntryState& state, bool othersWrote);

}  // namespace jxupdate
