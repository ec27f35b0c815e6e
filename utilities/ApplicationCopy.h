#pragma once
// The record copy that reorganise and move share: the rewritten source goes to the temporary
// application "$TEMP$" beside it, each record appended as read and recalculated there.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/RecordText.h"

namespace jxaccess {
class JXaccess;
}

namespace jxutil {

inline constexpr const char* kLockedWarning = "Template seems to be locked ... Try again later.";
inline constexpr const char* kChangedWarning =
    "Template has been changed by another program ... Try again later.";
inline constexpr const char* kRestoredWarning = "Original template has been restored.";
inline constexpr const char* kProgressLabel = "JXUTIL";

// The temporary application beside `source`, created empty with its layout and settings. The date
// check is off, so records keep their own stamps. Its appends are held until CloseFile, which
// raises when they cannot be written.
std::unique_ptr<jxaccess::JXaccess> CreateTemporary(jxaccess::JXaccess& source);
// True when a process holds a file of the temporary set beside `folder`'s application: another run
// working there would be destroyed.
bool TemporaryHeld(const std::string& folder);

// Records 1 to `last` of `source`'s data file (deleted ones too) with their numbers, in file order,
// read a window at a time; records beyond the file's end, when it is shorter, do not come.
void ForEachRecord(jxaccess::JXaccess& source, int32_t last,
                   const std::function<void(int32_t, jxaccess::RecordBytes)>& each);

// Whether a recalculation that fills its look-back anew from the written records at every record
// gives what one set up once at the first record and moved on record by record gives: the two
// differ only in the earlier records' popup and lookup values, which the one reads back as stored
// and the other keeps as worked out, and only formulas that look back read those.
bool LookBackSetUpOnce(jxaccess::JXaccess& application);

// Appends `record` to `target` with its bytes as read, then recalculates it there; with `setUp`,
// the look-back is set up at the appended record first.
void AppendCopy(jxaccess::RecordBytes record, jxaccess::JXaccess& target, bool setUp = false);

// Progress moves every record up to 100 records, every 10th up to 1000, else every 100th.
int32_t ProgressStep(int32_t records);

}  // namespace jxutil
