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
//   recalculation; scripts' PutRecord) | LockForWriting for each write; the entry control's save
//   (WriteCurrentRecord) and sync's commit (the insert and its recalculation) hold it across all
//   their writes (WriteLockHeld); what a write read before the lock is checked under it (below) |
//   none |
// | export, Append into an existing application | Hold, from before the look whether it exists;
//   its appended run (BeginNotedRun) is written through the held object until EndNotedRun | the
//   note `<name>.jxp` |
// | export, Create New or into a missing application | Hold (`<name>.jxk` while missing), from before
//   the look until the exchange's journal is gone | `$JXE$<name>` |
// | reorganise | the source open for writing and locked (Include), from before its records are
//   read until the journal is gone; while another program has the data file open the lock is let
//   go and the files closed between looks (LockForRewrite), before anything is read | `$TEMP$<name>` |
// | move | HoldAll of the source and the archive (`<archive>.jxk` while missing), taken together in
//   the lock order, waiting as the reorganise does (HoldAllForRewrite), from before the selection
//   reads the source's records until the journal is gone; the archive gets the exchange's journal
//   in any folder | `$TEMP$<name>`, `$ARCHIVE$<archive>`, the archive's note |
// | merge | Hold of the target, from before its files are read until the journal is gone |
//   `$JXM$<name>` |
// | application editor: save, Save As, the sort of a save | HoldAll of the application loaded and
//   of the one saved into, from before anything of the temporary set is written until the journal
//   is gone; the views directory and view files carried into the temporary set are read under it,
//   from the files as they are then; a program that holds a file of the commit is waited for
//   within the save's one bound with the locks kept | `$<name>`, `$sort$<name>` |
// | application from a view, worksheet importer (MakeApplication, engine/NewApplication.h) | Hold of
//   the final base, from before the look whether it exists until the journal is gone | `$JXE$<name>` |
// | setup hub: rename, removal | HoldAll of the application and of the new name, then HoldName of
//   the application's name (`<name>.jxk`), from before its members are listed until the last one
//   has moved | none |
// | setup hub: a popup's rename, removal | HoldName of the popup's name, and for the rename of the
//   new name too (HoldPopupNames), from before its files (the rename's `.INF` too) are listed until
//   the last one has moved or gone (a settings file a removal left alone at the new name goes to the
//   trash first); an exchange a save left is finished first, and one that cannot be refuses the
//   rename or removal | none |
// | an open for writing that finds the data files missing (a template written by hand) | the lock of
//   the name (`<name>.jxk`), taken only when free, while it makes and opens them (MadeDataFiles);
//   none made while another program holds it or after the template went | none |
// | views directory and view files (`.yvm`, `.V<n>`): the view wizard's save, removal, default,
//   order and import; a script's SaveViewsDirectory and SaveView of its own application; the older
//   form's conversion as it is read | ChangeLock (engine/ChangeLock.h): a lock of its own on the
//   data file, or nested in the one this program holds already, from before the directory is read
//   again from its file until it and the view files are written (JXaccess::ChangeViewsDirectory) |
//   `.jx-replace-<file>-*` |
// | the template's rewrite by a script (UpdateJXT) | ChangeLock the same way, from before the
//   template on disk is compared with the one the object read until the new one is in place |
//   `.jx-replace-<name>.jxt-*` |
// | popup tables (no application's set) | HoldName of the popup's name, from its first working file
//   until its exchange has ended (PopupClass::HoldForSaving); taken, it finishes an exchange a save
//   ended on the way left and removes the replacements of the set's files nobody holds, and a popup
//   read from its files that is no longer under its name (renamed or removed meanwhile) is refused
//   with nothing written | the popup's working names, `.jx-replace-<file>-*` |
//
// A write that acts on what it read before its lock knows under the lock that it still acts on that:
// - A record rewrite names the record it read, not only its number: the object keeps the bytes of
//   the record it last read or wrote, and under the lock PutRecord writes where the data file holds
//   those bytes now: at the number while they are still there, at the one place they moved to
//   (another program's insert, a reorganise), or nowhere, raising "... nothing was written. Refresh
//   the records and try again.", when they changed, went or are there twice (RecordIdentity.cpp). A
//   wait for the lock keeps the record's deleted state and its buffer. The entry control refuses an
//   edit, insert or delete by a row's number once the data file's stamp (its size and its time to
//   the nanosecond) differs from the one its view ran on.
// - A template rewrite writes only over the template the object read: when another program rewrote
//   it, or renamed or removed the application, nothing is written and the error says why; it never
//   makes an application that is not there.
// - A change of the views directory reads the directory again under the lock and numbers a new view
//   there; a view another program saved meanwhile is kept. The wizard writes a view's file before
//   the directory lists it, so that a save cut short leaves no entry without its file. A script's
//   SaveViewsDirectory applies what its object changed since it last read or wrote the directory
//   (views added, removed, renamed, the default) to the directory as it is under the lock
//   (ViewsMerge.h): the views others saved meanwhile stay, and a view it added under a number
//   another program's new view took meanwhile gets the number after the highest, which its View
//   then carries (its SaveView finds the view's number in the directory by name).
//
// An operation that needs several locks takes them with HoldAll, in one order every program uses:
// by LockOrderKey (the application's full path, links resolved, letter case folded), whether the
// lock is a data file's or the one made for a missing application; it holds none of them before.
// The lock of a name that files leave (HoldName) is taken after all of them. The hub's popup rename
// alone takes two names' locks, the popup's and the new name's, one after the other in that same
// order and holding no other lock; every other program holds one name's lock at most and, holding
// it, waits for no other. (A popup and a missing application of one name share that name's lock: a
// popup renamed to an application's name while that application is renamed to the popup's can leave
// both waiting until the bound, refused.) A writer waiting for a lock whose application went from
// under its name (renamed or removed) stops once the holder has let go and says so.
//
// Every temporary set but the editor's is named in engine/Leftovers.h. A journal acts only on the
// members, aside names and notes of the applications it names and on their temporary sets
// (engine/JournalNames.h); one that names any other file is left as it is, and writes beside it are
// refused. A journal's leftovers (the aside files, the discarded temporary set) go when the journal
// is finished or undone; a temporary set named only by its run's lock goes when the next holder of
// that lock begins (RemoveLeftTemporarySets), with the replacements `.jx-replace-<file>-*` of its
// files that nobody holds locked. The engine's FileCreate makes whatever set it is given, a
// temporary one as much as an application: a maker at an application's final name holds its lock
// as above.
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
    // True when the lock held for `path` is the one made for an application that was missing when
    // it was taken.
    bool HoldsMissing(const std::string& path) const;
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
