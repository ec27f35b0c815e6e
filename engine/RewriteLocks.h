#pragma once
// The write locks of the applications a program rewrites or makes: each taken before the program
// looks at or reads what it will rewrite and held until its exchange has ended, so that another
// program's record either goes in before and is read, or waits and goes into the files put in place.
// The exchange of an application's files (ExchangeFiles) is shown these locks and refuses to run
// for an application they do not hold.
//
// The lock of an application is the advisory lock on its data file (DataFileLock). An application
// that does not exist yet has a lock too, on a file `<name>.jxk` beside it made for the lock to lie
// on, so that two programs making the same application meet there and the second finds the first
// one's files in place. The file goes at the release; one a program left as it ended goes with the
// next maker's release.
// Taking a lock first finishes what an earlier run left: an exchange of the application's files
// ended mid-way, an add left unfinished.
//
// Every program that writes an application's files, and the lock it holds:
//
// | writer | lock, from when to when | temporary names |
// |---|---|---|
// | JXAdd, the Add screen's add and copy | LockForWriting from BeginRecordAdd, before the record
//   count is taken, until CommitRecordAdd has written its audit lines (or AbandonRecordAdd) | the
//   note `<name>.jxp` |
// | every other record write (the entry control's edit, insert, delete; sync's record commit; the
//   recalculation; scripts' PutRecord) | LockForWriting for the one write | none |
// | export, Append into an existing application | Hold, from before the look whether it exists;
//   its appended run (BeginNotedRun) is written through the held object until EndNotedRun | the
//   note `<name>.jxp` |
// | export, Create New or into a missing application | Hold (`<name>.jxk` while missing), from before
//   the look until the exchange's journal is gone | `$JXE$<name>` |
// | reorganise | the source open for writing and locked (Include), from before its records are
//   read until the journal is gone | `$TEMP$<name>` |
// | move | the source as the reorganise; the archive Hold (`<archive>.jxk` while missing), from before
//   the look until the journal is gone | `$TEMP$<name>`, `$ARCHIVE$<archive>`, the archive's note |
// | merge | Hold of the target, from before its files are read until the journal is gone |
//   `$JXM$<name>` |
// | application editor: save, Save As, the sort of a save | Hold of the application loaded and of
//   the one saved into, from before anything of the temporary set is written until the journal is
//   gone | `$<name>`, `$sort$<name>` |
// | application from a view, worksheet importer (MakeApplication, engine/NewApplication.h) | Hold of
//   the final base, from before the look whether it exists until the journal is gone | `$JXE$<name>` |
// | setup hub: rename, removal | Hold of the application (and of the new name), from before its
//   members are listed until the last one has moved | none |
// | views directory and view files (`.yvm`, `.V<n>`), the template's rewrite by a script (UpdateJXT) |
//   none: each file is replaced whole by a rename (files::replaceFile) | `.jx-replace-<file>-*` |
// | popup tables | none: no application's files | the popup's working names |
//
// Every temporary set but the editor's is named in engine/Leftovers.h. A journal's leftovers (the
// aside files, the discarded temporary set) go when the journal is finished or undone; a temporary
// set named only by its run's lock goes when the next holder of that lock begins
// (RemoveLeftTemporarySets), with the replacements `.jx-replace-<file>-*` of its files that nobody
// holds locked. The engine's FileCreate makes whatever set it is given, a temporary one as much as
// an application: a maker at an application's final name holds its lock as above.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace jxaccess {

class DataFileLock;
class JXaccess;

// Where the lock of the application at `path` (its template's path or its base name) comes in the
// order of all locks: its full path with its links resolved and its letter case folded, the same
// for every spelling of the application's name in every program.
std::string LockOrderKey(const std::string& path);

// The file beside an application that does not exist yet, while a program makes it (or moves files
// to or from its name): the lock two makers of one application meet at. No member of the
// application's set: no exchange touches it.
inline constexpr std::string_view kMakingLockExtension = ".jxk";

// The file beside the application at `base` that the lock made for its name lies on.
std::string MakingLockOf(const std::string& base);
// Takes the lock made for the name of the application at `base` only when nobody holds it; false
// at once otherwise (or when it cannot be made). Let go with ReleaseMakingLock.
bool TryTakeMakingLock(const std::string& base, DataFileLock& lock);
// Lets it go, its file removed under it: a program waiting for it finds the file gone and looks again.
void ReleaseMakingLock(DataFileLock& lock);

class RewriteLocks {
public:
    RewriteLocks();
    ~RewriteLocks();
    RewriteLocks(const RewriteLocks&) = delete;
    RewriteLocks& operator=(const RewriteLocks&) = delete;

    // Holds the write lock of the application at `path` (its template's path or its base name) too,
    // whether it exists or not: a missing one's is the lock made for it. An application already
    // held and one this program cannot write (a read-only file in a writable folder) hold nothing.
    // Raises when another program keeps the lock longer than a writer waits, or when the folder of a
    // missing application cannot be written.
    void Hold(const std::string& path);
    // Holds each application of `paths` as Hold does, in the one order every program takes several
    // locks in (LockOrderKey): two programs that need the same two never each hold one and wait for
    // the other. A program that needs several holds none of them before this call.
    void HoldAll(const std::vector<std::string>& paths);
    // Holds too the lock made for the name of the application at `path`, also while the
    // application is there: a program that moves its files away (the hub's rename and removal)
    // holds it from before the first file moves until the last has, so that an open for writing
    // that finds the data files gone meanwhile makes none under that name (MadeDataFiles). Taken
    // after the application's own lock.
    void HoldName(const std::string& path);
    // An application this program holds through its own object opened for writing (whose
    // LockForWriting it called), counted with the rest until that object lets the lock go.
    void Include(const JXaccess& holder);
    // Every lock goes, in the reverse order of taking.
    void ReleaseAll();
    bool Holds(const std::string& path) const;
    // The held application opened for writing, to write its records through (its lock nests);
    // null when the lock is one made for an application that does not exist.
    JXaccess* Opened(const std::string& path);

private:
    struct Held;
    Held* Find(const std::string& path) const;
    std::vector<std::unique_ptr<Held>> held_;
    std::vector<std::unique_ptr<Held>> names_;  // HoldName's, let go first
    std::vector<const JXaccess*> included_;
};

}  // namespace jxaccess
