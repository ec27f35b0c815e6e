#pragma once
// Committing one pending device record into its desktop data file.
#include <string>

namespace jxsync {

// True when the record is in the data file (added now, or found added by an earlier commit), so the
// caller may delete the device file; false when it was declined, refused or could not be written, and
// the device file must stay.
bool CommitDeviceRecord(const std::string& TemplateKey, const std::string& RecordKey);

// The question asked when the desktop template changed after its send.
std::string DateTimeConflictQuestion(const std::string& desktopDateTime, const std::string& deviceDateTime);

}  // namespace jxsync
