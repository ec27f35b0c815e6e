#pragma once
// Opening, saving and cancelling one record entry. Display checks that it may act, prepares the
// record, runs the user hooks and hands the record to the screen; the save checks and stores it;
// every opened action ends in exactly one UpdateComplete through DoneUpdating.
#include <string>

#include "controls/update/EntryScreen.h"
#include "controls/update/EntryState.h"

namespace jxupdate {

inline constexpr const char* kUpdateTitle = "JX Update";
inline constexpr const char* kNoRepository = "No Repository Object Defined";
inline constexpr const char* kNoSelect = "No JXselect Object Defined";
inline constexpr const char* kInvalidAction = "Invalid Action";
inline constexpr const char* kReadOnly = "DataSet is ReadOnly - Cannot Update";
inline constexpr int32_t kErrNoRepository = 513;
inline constexpr int32_t kErrNoSelect = 514;
inline constexpr int32_t kErrInvalidAction = 515;
inline constexpr int32_t kErrReadOnly = 516;
inline constexpr const char* kDeleteQuestion = "Are you sure you want to Delete this Record?";
inline constexpr const char* kDeleteTitle = "Delete Record";
inline constexpr const char* kCancelQuestion = "Are you sure you want to Cancel the operation?";
inline constexpr const char* kCancelTitle = "Confirmation";
inline constexpr const char* kValueMissing = "A value must be entered for this field";

// Raises 513 to 516 (number only) for a missing object, a bad action or a read-only view.
void Display(EntryState& state, EntryScreen& screen);
void SaveEntry(EntryState& state, EntryScreen& screen);
void CancelEntry(EntryState& state, EntryScreen& screen);
void DoneUpdating(EntryState& state, EntryScreen& screen, bool cancel, bool needsRefresh);

// The template changed since the view ran: the message of Display, and the save's longer one.
std::string TemplateChangedMessage(const std::string& title, bool dataLost);

}  // namespace jxupdate
