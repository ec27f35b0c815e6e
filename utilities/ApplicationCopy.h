#pragma once
// The record copy that reorganise and move share: the rewritten source goes to its temporary
// application beside it, each record appended as read and recalculated there, under the source's
// write lock.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/DataFileLock.h"
#include "engine/FileHolders.h"
#include "engine/RecordText.h"
#include "engine/RewriteLocks.h"

namespace jxaccess {
class JXaccess;
}

namespace jxutil {

inline constexpr const char* kLockedWarning = "Template seems to be locked ... Try again later.";
inline constexpr const char* kChangedWarning =
    "Template has been changed by another program ... Try again later.";
inline constexpr const char* kRestoredWarning = "Original template has been restored.";
inline constexpr const char* kProgressLabel = "JXUTIL";

// The temporary application of the rewrite of the application at `source` (its base name): beside
// it, named "$TEMP$" followed by the application's file name, so that a run on another application
// of the folder never shares it, and written only by the holder of the source's write lock: what a
// run that ended on the way left of it goes as the next holder of that lock begins.
std::string TemporaryBaseOf(const std::string& source);
// The temporary application of `source`, created empty with its layout and settings. The date check
// is off, so records keep their own stamps. Its appends are held until CloseFile, which raises when
// they cannot be written.
std::unique_ptr<jxaccess::JXaccess> CreateTemporary(jxaccess::JXaccess& source);
// True when a process holds a file of the temporary set of `source`: a user looking at the records
// a restored run left there.
bool TemporaryHeld(const std::string& source);

// The temporary set of a rewrite while the run writes it: it goes when the run ends before its
// exchange, by an error (a full disk) or a refusal, before the run reports why; once the exchange
// begins it is the exchange's, put in place or left whole when the exchange is undone.
// The set is marked as the run's before it is written (jxaccess::FreeTemporarySet): files under its
// name that are no run's (an application of its own) refuse the run and are never touched.
class TemporarySet {
public:
    explicit TemporarySet(const std::string& source);
    ~TemporarySet() { Discard(); }
    TemporarySet(const TemporarySet&) = delete;
    TemporarySet& operator=(const TemporarySet&) = delete;
    // Its files go now, unless handed over; its mark goes once no file of it is left.
    void Discard();
    // The exchange begins: its files are the exchange's.
    void HandOver() { handedOver_ = true; }

private:
    std::string base_;
    bool handedOver_ = false;
};

// The write lock of the source of a rewrite, held from before its records are read until the
// exchange of its files has ended, so that no other program's record goes in between: another
// writer waits for the exchange and then adds to the files it put in place.
class RewriteLock {
public:
    // Takes the lock of `source` (open for update), waiting a bounded time; once it is held, the
    // temporary sets that runs which ended on the way left beside the source go.
    explicit RewriteLock(jxaccess::JXaccess& source);
    ~RewriteLock();
    RewriteLock(const RewriteLock&) = delete;
    RewriteLock& operator=(const RewriteLock&) = delete;
    bool Held() const { return held_; }
    // Why the lock is not held: what holds the application, where it is known.
    const std::string& Why() const { return why_; }

private:
    jxaccess::JXaccess& source_;
    bool held_ = false;
    std::string why_;
};

// Opens `source` (named `name`) for the rewrite and takes its lock into `lock`, with no other
// program holding its record files open. One passing (closing the application after its record,
// opening it on its way to wait for this lock) is looked at again with the lock kept; one that stays
// (a viewer) is waited for within the operation's one bound (WaitBound) with the lock let go and the
// files closed (FileHolders.h), so that adds go on meanwhile. Empty once held so; else the warning
// of the refusal, naming the programs that kept the files open, the lock not held. Raises 53 when
// the template went away.
std::string LockForRewrite(jxaccess::JXaccess& source, const std::string& name,
                           std::optional<RewriteLock>& lock);

// The same for an operation that holds several applications' locks (RewriteLocks::HoldAll, in the
// order of every program), `source` among them: no other program holds its record files open once
// this returns empty; one that stays is waited for with every lock let go.
std::string HoldAllForRewrite(jxaccess::RewriteLocks& locks, const std::vector<std::string>& bases,
                              const std::string& source);

// The locked warning of a rewrite given up while `holders` kept the application at `base` open.
std::string HeldOpenWarning(const std::string& base, const jxaccess::FileHolders& holders);
// The locked warning, with the reason the lock was not had on a line of its own.
std::string LockedWarning(const std::string& why);
// Whether this program can write the folder of the application or file at `name`, where a rewrite
// writes its new files. A missing folder counts as writable: the open reports what is missing.
bool CanWriteFolderOf(const std::string& name);
// The warning of a rewrite refused because the folder of `name` cannot be written (which is no lock).
std::string UnwritableFolderWarning(const std::string& name);

// The source of a rewrite as a first look finds it, open for nothing: its base name, and its record
// count (deleted records included; 0 when its template is missing). An exchange of it cut short is
// finished first.
struct SourceLook {
    std::string base;
    int32_t records = 0;
    bool exists = false;
};
SourceLook LookAtSource(const std::string& name);
// The source opened for reading, for the copy while another object holds its lock: records are
// read a window at a time on several threads, as by any reader.
void OpenForCopy(jxaccess::JXaccess& reader, const std::string& base);
// The source opened again for update, for the copy under its lock. Raises 53 when its template
// went away since the first look.
void OpenForRewrite(jxaccess::JXaccess& source, const std::string& name);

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
