#pragma once
// The record a row of the view showed, where the data file holds it now: the view's copy of the
// row (its stamp and values) tells it once another program wrote the file since the view ran, and
// an insert before it moved it up.
#include <cstdint>

#include "controls/update/EntryState.h"

namespace jxupdate {

// The record row `row` showed: the row's number while the data file is as the view read it; else
// the record with the row's stamp, or of several with that stamp the one with the row's values
// too. 0 for a row the view does not hold, and for one whose record the file holds nowhere or
// cannot be told from another.
int32_t RecordOfRow(const EntryState& state, int32_t row);

}  // namespace jxupdate
