#pragma once
// The variables' live-value addresses: empty fields of a new record filled from their input
// addresses when the screen opens, saved values sent to their output addresses after a save.
// Both talk to a live value server created for the one call, only when some field has an address.
#include <optional>
#include <string>

#include "controls/update/EntryState.h"

namespace jxupdate {

inline constexpr const char* kLiveServerProgId = "jxCOMsrv.jxCOMsrvClass";

// The number an input text gives a numeric field: the text as a number, else the number its
// leading characters spell ("7kg" 7); nothing when they spell none ("abc") or the text is empty.
std::optional<double> InputNumber(const std::string& text);

void ReadAllInputFiles(EntryState& state);
// Only after an Add, a Copy, or an Edit of the data file's last record.
void WriteAllOutputFiles(EntryState& state, const std::string& action);

}  // namespace jxupdate
