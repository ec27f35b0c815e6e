#pragma once
// Puts the record of the entry screen into the data file (add, edit, insert, copy, delete),
// recalculates the records behind it, appends the transaction lines, runs JX_DuringUpdate and
// patches the repository of the view.
#include <string>
#include <vector>

#include "controls/update/EntryState.h"
#include "logview/TransactionFile.h"

namespace jxupdate {

inline constexpr const char* kDuringUpdateHook = "JX_DuringUpdate";

// A write that fails raises its error after undoing itself: the data file then holds only whole
// records, every record it held before, and no transaction line, hook call or repository change
// names a record that was not written. An unknown letter only runs the closing step.
void WriteCurrentRecord(EntryState& state, const std::string& action);

// The transaction file's fields of the engine's record buffer, with what the screen opened with.
std::vector<transactions::FieldValue> TransactionValues(const EntryState& state);

}  // namespace jxupdate
