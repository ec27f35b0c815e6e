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
//   (WriteCurrentRecord) and sync's commit (the look in its journal, `PocketJXSync.jnl` in the
//   system folder that every program folder shares, the insert and its recalculation) hold it across
//   all their writes (WriteLockHeld); what a write read before the lock is checked under it (below) |
//   none |
// | export, Append into an existing application | Hold, from before the look whether it exists;
//   its appended run (BeginNotedRun) is written through the held object until EndNotedRun | the
//   note `<name>.jxp` |
// | export, Create New or into a missing application | Hold (`<name>.jxk` while missing), from before
//   the look until the exchange's journal is gone | `$JXE$<name>` |
// | reorganise | the source open for writing and locked (Include), from before its records are
//   read until the journal is gone. A program found with a record file open is looked at again for
//   a passing moment with the lock kept (a writer meeting the lock closes its files, one ending its
//   add exits); one that stays (a viewer showing the application) is waited for with the lock let
//   go and the files closed, so adds go on meanwhile, and the lock is taken again once it has gone
//   (LockForRewrite, engine/FileHolders.h). The same look follows the copy: a program that opened
//   the application meanwhile is waited for so, and the copy made again, so that the exchange never
//   waits for a reader with the lock kept. Past the one bound it gives up with the locked warning
//   and the programs that kept the files open | `$TEMP$<name>` |
// | move | HoldAll of the source and the archive (`<archive>.jxk` while missing), in the lock order
//   below, with programs that keep the source open waited for as the reorganise does, before and
//   after the copy (HoldAllForRewrite), from before the selection reads the source's records until
//   the journal is gone; the archive gets the exchange's journal in any folder | `$TEMP$<name>`,
//   `$ARCHIVE$<archive>`, the archive's note |
// | merge | Hold of the target, from before its files are read until the journal is gone |
//   `$JXM$<name>` |
// | application editor: save, Save As, the sort of a save | HoldAll of the application loaded and
//   of the one saved into, from before anything of the temporary set is written until the journal
//   is gone; the views directory and view files carried into the temporary set are read under it,
//   from the files as they are then. A program that holds a file of the commit is waited for
//   within the save's one bound: one passing (a writer on its way to the lock, or ending its add)
//   is looked at again for a moment with the locks kept; one that stays (a viewer) with the locks
//   let go and the temporary set taken back, so that adds go on meanwhile, the save then begun
//   again under the locks (engine/FileHolders.h); the File Access Error question is asked with the
//   locks let go likewise, and an answer to go on begins the save again, its wait bound anew |
//   `$<name>`, `$sort$<name>` |
// | application from a view, worksheet importer (MakeApplication, engine/NewApplication.h) | Hold of
//   the final base, from before the look whether it exists until the journal is gone | `$JXE$<name>` |
// | setup hub: rename, removal, clearing of the data | HoldAll of the application and of the new
//   name, then HoldName of the application's name (`<name>.jxk`), from before its members are
//   listed until the exchange's journal is gone: the rename moves every member to the same member of
//   the new name as one exchange (PlanSetRename, its journal beside both names), the removal and the
//   clearing set the members aside under the journal and then send them to the trash. A program
//   found holding a member is looked at again for a passing moment with the locks kept; one that
//   stays (a viewer) is waited for with the locks let go, so that adds go on meanwhile, and the
//   members listed again under the locks once it has gone; past the one bound the hub's file-in-use
//   message names who holds the application | the aside names (`.bwt`, `.bwd`, `.bwV<n>`...) |
// | setup hub: a popup's rename, removal | HoldName of the popup's name, and for the rename of the
//   new name too (HoldPopupNames), from before its files (the rename's `.INF` too) are listed until
//   the exchange's journal is gone: the rename moves them to the new name as one exchange, its
//   journal beside both names (a settings file a removal left alone at the new name goes to the
//   trash first), the removal sets them aside under the journal, then sends them to the trash; an
//   exchange a save left is finished first, and one that cannot be refuses the rename or removal;
//   a program that holds a file is waited for as for an application's | the aside names
//   (`<file>.bw`) |
// | an open for writing that finds the data files missing (a template written by hand) | the lock of
//   the name (`<name>.jxk`) while it makes and opens them (MadeDataFiles); another program holding
//   it (a maker of the same files, the hub's rename) is waited for within the bound, and what is
//   still missing then is made; none after the template went | none |
// | views directory and view files (`.yvm`, `.V<n>`): the view wizard's save, removal, default,
//   order and import; a script's SaveViewsDirectory and SaveView of its own application; the older
//   form's conversion as it is read | ChangeLock (engine/ChangeLock.h): a lock of its own on the
//   data file, or nested in the one this program holds already, from before the directory is read
//   again from its file until it and the view files are written (JXaccess::ChangeViewsDirectory);
//   the conversion moves each `<name>.yvt` to the view file of its number and puts the new directory
//   over the old one as one exchange under that lock (ExchangeFilesHeldHere), and where the lock
//   cannot be had the older form stays for a later open | `.jx-replace-<file>-*`, the conversion's
//   aside name `.bwy` |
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
// - A record rewrite names the record it read, not only its number, and is never an append, also
//   past the end of a file that shrank: the object keeps the record it last read or wrote, the hold
//   of the lock it was read under, the data file as it was then (identity, size, time) and whether
//   it was seen alone in that file (the entry control looks as its screen opens, any writer before
//   it waits for the lock). Under the lock PutRecord writes at the number when the record was read
//   under the same hold (followed over the moves the hold noted, below), or from a file unwritten
//   since, and its bytes are there; else where the
//   file holds those bytes when they stand at one place only: a record not seen alone only at its
//   number in the file it was read from, one seen alone also where an insert, a reorganise or a
//   move put it. Otherwise it writes nothing and raises "... nothing was written. Refresh the
//   records and try again." (RecordIdentity.cpp): a twin (two adds of the same values in one
//   second) is never taken for the record. A wait for the lock keeps the record's deleted state and
//   its buffer. The entry control refuses only a template changed since its view ran; a data file
//   another program wrote meanwhile marks that a refresh is needed, and the save lands on the
//   record the screen read or nowhere.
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
// A program's own objects share one hold. An object that joins the hold of another of the program's
// objects (a script of the holder's operation opening the application through an object of its
// own) sees the holder's hold as its own (DataFileLock::Hold gives both the same number), and every
// object under the hold notes there each move it makes of the records (InsertRecord, OpenRecordGap,
// CloseRecordGap, the removal of an abandoned add's record: RecordMoves) and each write it makes.
// A record any of them read under the hold is followed over those moves to where it stands now;
// one another object rewrote in place is refused, the error saying that this program changed it,
// never another program. The holder asks the hold whether a joined object wrote (the entry
// control's save then asks for a refresh) and follows the view's rows and its own record numbers
// over the moves a hook made. An abandoned add (AbandonRecordAdd: JXAdd, the Add screen's add and
// copy) takes back its own record only, the one it appended, followed over the hold's moves to
// wherever it stands, the records after it moving down; before its record was whole it cuts only
// what a failed write left past the whole records, never back to a count taken at its begin; an
// add killed after such a script's insert is taken back by the next writer as the one record past
// the noted count with the noted stamp (FinishPendingAdd), and kept when that is not one. An
// abandoned noted run (EndNotedRun without keeping: an export's Append) takes back its own records
// only, each followed over the hold's moves; before another object under the hold writes, the run
// writes its held records out and notes in its note what the file holds and what that write does
// (ChangeWatch, NoteRunChange), or the write is refused; an append run another object asks for
// under the run's hold holds nothing. A killed run's next writer takes out exactly the records that
// account shows to be the run's, never back to a count, and readers meanwhile see the records
// before the run's first (RunRecordPlaces). An add is noted with or without a transaction file, so
// that readers see its record only once its calculated values are written. An
// action of the entry control on a row of a view acts on the record that row showed: the row's
// number while the data file is as the view read it, otherwise the one record with the row's stamp
// (of several, the one with the row's values too), or nothing, with the refresh message; a row the
// view does not hold writes nothing.
//
// Every change of an application's set that moves, removes or replaces more than one file goes
// through the one exchange with its journal (ExchangeFiles, engine/FileSetExchange.h): the
// reorganise, the move, the export's Create New into an existing application, the merge,
// MakeApplication, the editor's save, the hub's rename, removal and clearing of the data (of a
// popup's files too), and the conversion of an older views directory. A change of one file alone (a
// record, the template a script rewrites, the views directory or one view file a view's save
// writes) is written beside the file and renamed over it (files::replaceFile). The journal lies
// beside every application it names (a rename's beside both names); the next program to open any of
// them, for reading too (JXaccess::OpenFile, where it can write the folder), or to take its lock
// (RewriteLocks::Hold, LockForWriting, ChangeLock) finishes the change a program ended mid-way, or
// undoes it when it was being undone, before it reads or makes anything. A set put in place under
// the lock made for a missing application first sends what lies under that name (a script, a
// counter, views a removal cut short before left) to the trash: nothing of another application acts
// on the one made.
//
// Every exchange of an application's files (ExchangeFiles) holds the lock of its new set too: each
// new data file is locked from before it takes the application's name until the journal is gone,
// so that a writer that opens the data file under that name meanwhile waits for the set to be whole
// (its template back in place), as one that opened the old data file does. So do the reorganise,
// the move, the export's Create New into an existing application, the merge's replacement,
// MakeApplication and the editor's save alike. A writer granted a data file while an exchange a
// program ended mid-way has the template still aside reads nothing of it: it finishes that exchange
// first (LockForWriting), within its bound.
//
// An operation that needs several locks takes them with HoldAll, in one order every program uses:
// by LockOrderKey, whether the lock is a data file's or the one made for a missing application; it
// holds none of them before. The order is that of the file the name reaches, the same for every
// spelling: the name made absolute from the program's folder before anything else (a relative
// `Arc` with only `Arc.jxt` beside it too), then ".", ".." and linked folders resolved, each
// component spelled as it stands on disk (other letters of an existing name, with or without the
// extension of a member), letter case folded, ties broken by the path as it stands on disk.
// HoldAll never waits while it holds one of them: the first is waited for, each later one taken
// only when free; one another program holds makes it let all go, wait for that one holding nothing
// and begin again. So a program that holds one lock and waits for another out of that order (a
// script hook of an add writing another application: JXAdd holds Line while its hook writes Arc, and
// a move from Arc into Line takes Arc first) meets only programs that let go: the move lets Arc go
// while it waits for Line, the hook writes, the add ends and the move runs. Two programs can wait
// for each other only when each waits while it holds; apart from HoldName's lock (taken last, by
// holders that wait for no other), only a write nested under a lock the program holds does (a
// script hook): two adds whose hooks each write the other's application at the same moment wait
// until the bound, and one of them fails.
// The applications held are told apart by the file they reach (ApplicationKey): one application
// under two spellings (a linked folder, another letter case of an existing name) is held once, and
// two whose names differ only in letter case are held each.
// A lock this program holds nests through any of its objects: another object's LockForWriting on
// the same data file, on the thread that took the lock (a script hook of the holder's operation),
// joins the hold (DataFileLock::JoinHeldHere) instead of waiting for it, for as long as the holder
// keeps it, and leaves the holder's note of its add alone.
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
// that lock begins (RemoveLeftTemporarySets: RewriteLocks::Hold, and an open for writing that finds
// the lock free, as the add program's), with the replacements `.jx-replace-<file>-*` of its files
// that nobody holds locked. The engine's FileCreate makes whatever set it is given, a
// temporary one as much as an application: a maker at an application's final name holds its lock
// as above.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace jxaccess {

class DataFileLock;
class JXaccess;

// The application at `path` (its template's path or its base name) itself: its full path (made
// absolute from the program's folder) with its links resolved and each name spelled as it stands on
// disk, the same for every spelling of the application's name that reaches it. Names that differ only in
// letter case reach two applications when both stand on disk.
std::string ApplicationKey(const std::string& path);
// Where the lock of the application at `path` comes in the order of all locks: its ApplicationKey
// with its letter case folded (ties broken by the ApplicationKey), the same in every program.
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
// Takes the same lock, waiting within the operation's bound (WaitBound) while another program holds
// it; false when it cannot be made (its folder cannot be written). Raises when its holder keeps it
// past the bound. Let go with ReleaseMakingLock.
bool WaitForMakingLock(const std::string& base, DataFileLock& lock);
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
    // locks in (LockOrderKey), waiting for none while it holds another: one that another program
    // holds makes it let go of all, wait for that one and begin again, within the operation's bound.
    // Two programs that need the same two never each hold one and wait for the other. A program
    // that needs several holds none of them before this call.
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
    // Hold's lock; without `wait`, false at once with nothing taken when another program holds it.
    bool Take(const std::string& path, bool wait);
    static void LetGo(Held& held);
    // Lets go of the applications held after the first `count`, the last taken first.
    void LetGoFrom(size_t count);
    Held* Find(const std::string& path) const;
    std::vector<std::unique_ptr<Held>> held_;
    std::vector<std::unique_ptr<Held>> names_;  // HoldName's, let go first
    std::vector<const JXaccess*> included_;
};

}  // namespace jxaccess
