#pragma once
// The steps that make an entry screen ready before it is shown: the entries of the view's
// variables, their previous values and due marks, and the record prepared in the data-file
// engine between its neighbours.
#include <string>

#include "controls/update/EntryState.h"

namespace jxupdate {

inline constexpr const char* kEditedRecordDeleted =
    "Record Has Been Deleted By Another User ... Please Refresh before Updating!";
inline constexpr const char* kDeletedRecordDeleted =
    "Record Has Already Been Deleted By Another User ... Please Refresh before Updating!";

// One entry per repository column whose result column's variable is of type T, P, N or A; a
// column that no result column feeds gets none.
void BuildEntries(EntryState& state);
// The newest earlier value of each entry, walking the repository from the start row to row 1.
void DeterminePrevValues(EntryState& state);
// Whether each variable is due in this record by its sampling plan.
void DetermineSamplingPlans(EntryState& state);
// The entry the cursor starts on, CurrentCol following it.
void ChooseStartingEntry(EntryState& state);
// The record buffer and the neighbours' stamps for the action; the message when the record to
// edit or delete was deleted meanwhile, else "".
std::string PrepareRecord(EntryState& state);
// OldValues from the prepared record, then the security variable set to the user.
void KeepOldValues(EntryState& state);
// The grid's value texts from the record buffer.
void PreloadValues(EntryState& state);

}  // namespace jxupdate
