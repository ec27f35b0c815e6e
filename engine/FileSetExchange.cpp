#include "engine/FileSetExchange.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <exception>
#include <filesystem>
#include <memory>
#include <set>

#include "engine/DataFileLock.h"
#include "engine/EngineTrace.h"
#include "engine/FileSetExchangeJournal.h"
#include "engine/JournalNames.h"
#include "platform/fs/File.h"
#include "platform/fs/Path.h"
#include "platform/fs/Reached.h"
#include "platform/fs/RecycleBin.h"
#include "platform/vb/Error.h"
#include "platform/vb/Strings.h"

namespace jxaccess {
namespace {

constexpr const char* kSource = "FileSetExchange";
constexpr int32_t kFileNotFound = 53;
constexpr int32_t kPermissionDenied = 70;
constexpr int32_t kPathFileAccessError = 75;

using Entry = JournalEntry;

bool IsTemplate(const Entry& e) {
    return files::EqualsIgnoreCase(MemberExtensionOf(e.target), ".jxt");
}

bool IsDataFile(const Entry& e) {
    return files::EqualsIgnoreCase(MemberExtensionOf(e.target), ".jxd");
}

// The template moves aside first and comes back last: until the set is whole no program opens it.
std::vector<Entry> InStepOrder(std::vector<Entry> entries) {
    std::stable_partition(entries.begin(), entries.end(), IsTemplate);
    return entries;
}

// The name the old file waits under: its backup name, or, where a file of that name (in any
// spelling) is there already, a numbered one, so that the file in the way stays as it is.
std::string AsideFor(const std::string& target) {
    const std::string aside = files::resolve(WaitingNameOf(target));
    std::string free = aside;
    for (int n = 1; files::exists(free); ++n) free = aside + std::to_string(n);
    return free;
}

// Forces the names changed in each folder of `paths` to disk, once per folder.
void FlushFoldersOf(const std::vector<std::string>& paths) {
    std::set<std::string> folders;
    for (const std::string& path : paths) folders.insert(files::FolderOf(path));
    for (const std::string& folder : folders) files::flushFolder(folder);
}

void FlushFoldersOf(const std::vector<Entry>& entries) {
    std::vector<std::string> targets;
    for (const Entry& e : entries) targets.push_back(e.target);
    FlushFoldersOf(targets);
}

// Runs `step`, and once more when it fails, as a write or a delete may fail for a moment; false, with a
// trace line `left` and the error, when it fails again.
template <class Step>
bool TryTwice(const std::string& left, Step&& step) {
    for (int attempt = 0;; ++attempt) {
        try {
            step();
            return true;
        } catch (const std::exception& e) {
            if (attempt == 0) continue;
            Trace("FileSetExchange", left + e.what());
            return false;
        }
    }
}

void WriteState(const std::string& journalPath, ExchangeState state) {
    files::File file = files::File::Open(journalPath, files::OpenMode::ReadWrite, kSource);
    file.WriteAt(static_cast<int64_t>(kJournalStateOffset), std::string(1, static_cast<char>(state)));
    file.Flush();
    file.Close();
}

// An exclusive lock on a journal, held by the program running (or recovering) its exchange.
class JournalLock {
public:
    JournalLock() = default;
    JournalLock(const JournalLock&) = delete;
    JournalLock& operator=(const JournalLock&) = delete;
    JournalLock(JournalLock&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
    ~JournalLock() {
        if (fd_ >= 0) ::close(fd_);
    }
    // False when the file is missing or another program holds its lock.
    bool TryLock(const std::string& nativePath) {
        fd_ = files::openRegularReadOnly(nativePath);
        if (fd_ < 0) return false;
        if (::flock(fd_, LOCK_EX | LOCK_NB) != 0) return false;
        // Removed and made again while this one waited: the lock is on a file no longer there.
        return files::NamesOpenFile(fd_, nativePath);
    }

private:
    int fd_ = -1;
};

// The journals of one exchange, one beside each application, locked while the exchange runs.
class Journals {
public:
    explicit Journals(const std::vector<std::string>& applications) : applications_(applications) {
        for (const std::string& application : applications) paths_.push_back(JournalPathOf(application));
    }
    // Writes each journal under a temporary name of its own, forces it to disk and gives it its name,
    // locked from the start. A program ended on the way leaves a temporary file that no open takes for
    // a journal and no later exchange has to clear: a replacement of the journal, which the next holder
    // of the application's write lock removes; two programs journaling at once cannot both name theirs.
    void Write(const ExchangeJournal& journal) {
        for (const std::string& path : paths_) {
            ClearTheWay(path);
            const std::string folder = files::FolderOf(path);
            // Made under the application's write lock, which every remover of its leftovers holds.
            const std::string writing = files::newReplacementFile(path, kSource);
            writing_.push_back(writing);
            files::File file = files::File::Open(writing, files::OpenMode::ReadWrite, kSource);
            JournalLock lock;
            lock.TryLock(writing);
            locks_.push_back(std::move(lock));
            file.WriteAt(0, JournalText(journal, folder));
            file.Flush();
            file.Close();
            files::placeNewFile(writing, path, kSource);
            written_.push_back(path);
            files::flushFolder(folder);
        }
    }
    void Adopt(std::vector<std::string> paths, std::vector<JournalLock> locks) {
        written_ = paths;
        paths_ = std::move(paths);
        for (JournalLock& lock : locks) locks_.push_back(std::move(lock));
    }
    // Changes the state every journal says; true when each now says it.
    bool Mark(ExchangeState state) {
        bool all = true;
        // A journal that still says forward lets the next open finish the exchange: the set is whole
        // either way.
        for (const std::string& path : written_) {
            if (!TryTwice("Journal not marked: ", [&] { WriteState(path, state); })) all = false;
        }
        return all;
    }
    // True when every journal is gone.
    bool Remove() {
        bool all = true;
        std::vector<std::string> paths = written_;
        paths.insert(paths.end(), writing_.begin(), writing_.end());
        for (const std::string& path : paths) {
            if (!TryTwice("Journal left: ", [&] {
                    if (OnDiskAsSpelled(path)) files::deleteFile(path, kSource);
                }))
                all = false;
        }
        FlushFoldersOf(written_);
        return all;
    }

private:
    // A file under a journal's name stops the exchange, named: one of these applications still
    // pending or held by another program waits for its own exchange, and any other (a copy's, a
    // stray one) is nobody's to delete or move.
    static void ClearTheWay(const std::string& path) {
        if (!OnDiskAsSpelled(path)) return;
        throw vb::Error(kPermissionDenied, kSource,
                        "Permission denied: " + path + " is in the way of the journal");
    }

    std::vector<std::string> applications_;
    std::vector<std::string> paths_, written_, writing_;
    std::vector<JournalLock> locks_;
};

// The write locks of the new data files, taken before the first of them has its application's name
// and held until the exchange has ended: a writer that opens the data file under that name once the
// new one is there waits for the set to be whole (its template back in place), as one that opened
// the old data file does.
class IncomingLocks {
public:
    explicit IncomingLocks(const std::vector<Entry>& ordered) {
        for (const Entry& e : ordered) {
            if (e.incoming.empty() || !IsDataFile(e)) continue;
            auto lock = std::make_unique<DataFileLock>();
            // Only this run writes its new set under a name of its own: the lock is free.
            if (lock->Open(e.incoming) && lock->TryAcquire()) locks_.push_back(std::move(lock));
        }
    }

private:
    std::vector<std::unique_ptr<DataFileLock>> locks_;
};

void Fail(const std::string& path, const std::exception& error, ExchangeFailure& failure) {
    if (const auto* e = dynamic_cast<const vb::Error*>(&error))
        failure = {path, e->Number(), e->Description()};
    else
        failure = {path, kPathFileAccessError, error.what()};
}

// Runs `step` until it succeeds or the plan's retry gives up; false for giving up. `path` names the
// file the step was working on when it failed.
template <class Step>
bool RunStep(const ExchangePlan& plan, const std::string& path, Step&& step, ExchangeFailure& failure) {
    for (;;) {
        try {
            step();
            return true;
        } catch (const std::exception& e) {
            Fail(path, e, failure);
        }
        if (!plan.retry || !plan.retry(failure)) return false;
    }
}

// An exchange moves the application's own files, never a link (or a FIFO, a device, a folder) in
// the place of one: under a new file's name (or, for a recovery, under any name of its entries) it
// would put whatever it reaches in as a member. Raises, naming it and what it reaches, before
// anything moves.
void RefuseWhatIsNoFile(const std::vector<Entry>& ordered, bool recovering) {
    for (const Entry& e : ordered)
        for (const std::string* path : {&e.incoming, &e.aside, &e.target}) {
            if (path->empty() || (!recovering && path != &e.incoming)) continue;
            const files::FileKind kind = files::KindReached(*path);
            if (files::IsLink(*path))
                throw vb::Error(kPathFileAccessError, kSource,
                                *path + " is a link to " + files::RealPathOf(*path) +
                                    ": an exchange moves only the application's own files, never a link in "
                                    "their place");
            if (kind != files::FileKind::Regular && kind != files::FileKind::Missing)
                throw vb::Error(kPathFileAccessError, kSource, files::NotAFileText(*path, kind));
        }
}

// The new files back to their own names and the old ones back to theirs, whatever point the
// exchange reached. Raises when a file cannot be put back.
void PutBack(const std::vector<Entry>& ordered) {
    for (auto e = ordered.rbegin(); e != ordered.rend(); ++e) {
        // The target holds the new file only once the old one is aside (or there was none).
        const bool replaced = !e->hadOld || files::exists(e->aside);
        if (!e->incoming.empty() && !files::exists(e->incoming) && files::exists(e->target) && replaced)
            files::moveFile(e->target, e->incoming, kSource);
        if (e->hadOld && files::exists(e->aside) && !files::exists(e->target))
            files::moveFile(e->aside, e->target, kSource);
    }
    FlushFoldersOf(ordered);
}

// Refuses the exchange (before anything is set aside) when a program holds a member of it.
void RefuseHeld(const std::vector<Entry>& ordered, const std::function<bool(const std::string&)>& inUse,
                std::string& current) {
    if (!inUse) return;
    for (const Entry& e : ordered) {
        if (!e.hadOld || !files::exists(e.target)) continue;
        current = e.target;
        if (inUse(e.target)) throw vb::Error(kPermissionDenied, kSource, "Permission denied");
    }
}

// In the exchange's own run, every new file not yet in place is still under its own name (another
// program may have taken it away): checked before anything is set aside.
void RequireIncoming(const std::vector<Entry>& ordered, std::string& current) {
    for (const Entry& e : ordered) {
        const bool inPlace = e.hadOld ? files::exists(e.aside) : files::exists(e.target);
        if (e.incoming.empty() || inPlace || files::exists(e.incoming)) continue;
        current = e.target;
        throw vb::Error(kFileNotFound, kSource, "File not found: " + e.incoming);
    }
}

// The renames that are still to do, in step order; raises at the first that fails, with `current`
// naming its application file. Only a recovery may find an incoming file already in place.
void MoveForward(const std::vector<Entry>& ordered, const std::function<bool(const std::string&)>& inUse,
                 bool recovering, std::string& current) {
    RefuseHeld(ordered, inUse, current);
    if (!recovering) RequireIncoming(ordered, current);
    RefuseWhatIsNoFile(ordered, recovering);
    for (const Entry& e : ordered) {
        if (!e.hadOld || !files::exists(e.target) || files::exists(e.aside)) continue;
        // The new file already in place: the target is the new one, its old file gone before.
        if (!e.incoming.empty() && !files::exists(e.incoming)) continue;
        current = e.target;
        files::moveFile(e.target, e.aside, kSource);
    }
    for (auto e = ordered.rbegin(); e != ordered.rend(); ++e) {
        if (e->incoming.empty() || !files::exists(e->incoming) || files::exists(e->target)) continue;
        current = e->target;
        files::moveFile(e->incoming, e->target, kSource);
    }
    FlushFoldersOf(ordered);
}

void DisposeOne(const Entry& e, ReplacedFiles replaced) {
    if (replaced == ReplacedFiles::Recycled && files::RecycleAs(e.aside, e.target)) return;
    files::deleteFile(e.aside, kSource);
}

// The run's own files go, each by the name it was written under, as spelled on disk (a file of
// another spelling is someone else's); true when none is left.
bool Discard(const std::vector<std::string>& paths) {
    bool all = true;
    for (const std::string& path : paths)
        if (!TryTwice("Left: ", [&] {
                if (OnDiskAsSpelled(path)) files::deleteFile(path, kSource);
            }))
            all = false;
    return all;
}

// The replaced files go; true when none is left.
bool Dispose(const std::vector<Entry>& entries, ReplacedFiles replaced) {
    bool all = true;
    for (const Entry& e : entries) {
        if (!e.hadOld || !OnDiskAsSpelled(e.aside)) continue;
        if (!TryTwice("Replaced file left: ", [&] { DisposeOne(e, replaced); })) all = false;
    }
    return all;
}

std::vector<Entry> Prepare(const ExchangePlan& plan) {
    std::vector<Entry> entries;
    for (const FileReplacement& f : plan.files) {
        Entry e;
        e.target = files::resolve(f.target);
        e.hadOld = files::exists(e.target);
        e.aside = AsideFor(e.target);
        e.incoming = f.incoming.empty() ? std::string() : files::resolve(f.incoming);
        if (e.hadOld || !e.incoming.empty()) entries.push_back(std::move(e));
    }
    return entries;
}

// The plan's applications; without any, those of its targets.
std::vector<std::string> NativeApplications(const ExchangePlan& plan) {
    std::vector<std::string> native;
    for (const std::string& a : plan.applications) native.push_back(files::resolve(a));
    for (const FileReplacement& f : plan.files) {
        if (!native.empty()) break;
        const std::string extension = MemberExtensionOf(f.target);
        native.push_back(files::resolve(f.target.substr(0, f.target.size() - extension.size())));
    }
    return native;
}

// A set with a template on disk, or one the exchange puts in place: an application, whose files
// change only under its write lock.
bool IsApplication(const ExchangePlan& plan, const std::string& base) {
    if (files::exists(base + ".jxt")) return true;
    for (const FileReplacement& f : plan.files)
        if (files::EqualsIgnoreCase(MemberExtensionOf(f.target), ".jxt") &&
            SameBase(ApplicationBaseOf(f.target), base))
            return true;
    return false;
}

bool NamesApplication(const ExchangeJournal& journal, const std::string& base) {
    for (const std::string& application : journal.applications)
        if (SameBase(application, base)) return true;
    return false;
}

bool SameExchange(const ExchangeJournal& a, const ExchangeJournal& b) {
    if (a.id != b.id || a.applications.size() != b.applications.size()) return false;
    for (const std::string& application : a.applications)
        if (!NamesApplication(b, application)) return false;
    return true;
}

ExchangeState Combined(ExchangeState a, ExchangeState b) {
    if (a == ExchangeState::Back || b == ExchangeState::Back) return ExchangeState::Back;
    if (a == ExchangeState::Done || b == ExchangeState::Done) return ExchangeState::Done;
    return ExchangeState::Forward;
}

// What of one journal's exchange the opening program may act on.
// Every exchange writes its new files beside the ones they replace and sets those aside there: an
// entry that names a file of another folder (a journal damaged or written by someone else) is acted
// on nowhere.
bool BesideItsTarget(const Entry& e) {
    const auto folderOf = [](const std::string& path) {
        return std::filesystem::path(path).lexically_normal().parent_path();
    };
    const std::filesystem::path folder = folderOf(e.target);
    return (e.aside.empty() || folderOf(e.aside) == folder) &&
           (e.incoming.empty() || folderOf(e.incoming) == folder);
}

struct Recovery {
    ExchangeState state = ExchangeState::Forward;
    std::vector<Entry> entries;
    std::vector<std::string> discards;
    std::vector<std::string> journalPaths;
    std::vector<JournalLock> locks;
};

// The applications of `journal` (found at `journalPath`, beside `base`) whose files the recovery may
// touch: `base`, and each other whose own journal is one of the same exchange. The files of one
// whose journal is missing or another's stay: a copy of one folder names the original's other
// folders. Nullopt while another program holds one of the journals.
std::optional<Recovery> Gather(const ExchangeJournal& journal, const std::string& journalPath,
                               const std::string& base, JournalLock lock) {
    Recovery r;
    r.state = journal.state;
    std::vector<std::string> trusted;
    for (const std::string& application : journal.applications) {
        if (SameBase(application, base)) {
            trusted.push_back(application);
            continue;
        }
        const std::string path = JournalPathOf(application);
        if (!OnDiskAsSpelled(path)) continue;
        JournalLock other;
        if (!other.TryLock(path)) return std::nullopt;
        const std::optional<ExchangeJournal> theirs =
            ParseJournal(files::ReadAllBytes(path, kSource), files::FolderOf(path));
        if (!theirs || !SameExchange(journal, *theirs) || !ForeignNameIn(*theirs).empty()) continue;
        trusted.push_back(application);
        r.state = Combined(r.state, theirs->state);
        r.journalPaths.push_back(path);
        r.locks.push_back(std::move(other));
    }
    r.journalPaths.push_back(journalPath);
    r.locks.push_back(std::move(lock));
    // A journal missing beside another application before anything moved (the exchange was killed
    // while writing its journals), or a copy of one folder: this application's files go back as
    // they were, and nothing of the others is touched. Journals of either form are written beside
    // every application before anything moves and go only once each says the exchange is done.
    if (trusted.size() < journal.applications.size() && r.state == ExchangeState::Forward)
        r.state = ExchangeState::Back;
    auto isTrusted = [&](const std::string& path) {
        const std::string owner = SetOfMember(path, journal.applications);
        return std::find(trusted.begin(), trusted.end(), owner) != trusted.end() && !owner.empty();
    };
    for (const Entry& e : journal.entries)
        if (isTrusted(e.target) && BesideItsTarget(e)) r.entries.push_back(e);
    for (const std::string& path : journal.discards)
        if (!SetOfDiscard(path, trusted).empty()) r.discards.push_back(path);
    return r;
}

std::string ForeignJournalText(const std::string& journalPath, const std::string& foreign) {
    return journalPath + " is no exchange journal of this system (it names " + foreign +
           "): move it away to write to the application";
}

bool RecoverJournal(const std::string& journalPath, const std::string& base) {
    JournalLock lock;
    if (!lock.TryLock(journalPath)) return false;  // its exchange is still running
    const std::optional<ExchangeJournal> journal =
        ParseJournal(files::ReadAllBytes(journalPath, kSource), files::FolderOf(journalPath));
    if (!journal) {
        Trace("OpenFile", "Not an exchange journal, left as it is: " + journalPath);
        return false;
    }
    if (!NamesApplication(*journal, base)) {
        Trace("OpenFile", "The journal of another application, left as it is: " + journalPath);
        return false;
    }
    if (const std::string foreign = ForeignNameIn(*journal); !foreign.empty()) {
        Trace("OpenFile", ForeignJournalText(journalPath, foreign));
        return false;
    }
    std::optional<Recovery> recovery = Gather(*journal, journalPath, base, std::move(lock));
    if (!recovery) return false;
    Journals journals({});
    journals.Adopt(recovery->journalPaths, std::move(recovery->locks));
    const std::vector<Entry> ordered = InStepOrder(recovery->entries);
    if (recovery->state == ExchangeState::Back) {
        Trace("OpenFile", "Undoing the exchange of " + journalPath);
        RefuseWhatIsNoFile(ordered, true);
        PutBack(ordered);
        journals.Remove();
        return true;
    }
    if (recovery->state == ExchangeState::Forward) {
        Trace("OpenFile", "Finishing the exchange of " + journalPath);
        RefuseWhatIsNoFile(ordered, true);
        std::string current;
        MoveForward(ordered, {}, true, current);
        if (!journals.Mark(ExchangeState::Done)) return true;
    }
    if (!Dispose(ordered, journal->recycle ? ReplacedFiles::Recycled : ReplacedFiles::Deleted)) return true;
    // A discard left (an archive's note) stays with the journal, so that no later writer takes the
    // note for a run never kept.
    if (!Discard(recovery->discards)) return true;
    journals.Remove();
    return true;
}

// Which locks of this program an exchange runs under.
struct HeldLocks {
    std::function<bool(const std::string& base)> holds;
    std::function<bool(const std::string& base)> holdsMissing;  // made for an application not there
};

ExchangeResult RunExchange(const ExchangePlan& plan, const HeldLocks& held);

bool DataFileLockHeldHere(const std::string& base) {
    return DataFileLock::HeldHere(files::resolve(base + ".jxd"));
}

// The members left under the name of an application that is not there (no record file: such a set
// is refused before): to the trash. False, with the file that could go nowhere in `failure`.
bool RecycleLeftMembers(const std::string& base, const ExchangePlan& plan, ExchangeFailure& failure) {
    for (const std::string& path : ExistingMembers(base, MemberScope::Whole)) {
        Trace("FileSetExchange", "Left under the name of the application made, to the trash: " + path);
        if (!RunStep(
                plan, path, [&] { files::RecycleFile(path, kSource); }, failure))
            return false;
    }
    return true;
}

}  // namespace

bool ExchangePending(const std::string& base) {
    const std::string path = JournalPathOf(base);
    if (base.empty() || !OnDiskAsSpelled(path)) return false;
    try {
        const std::optional<ExchangeJournal> journal =
            ParseJournal(files::ReadAllBytes(path, kSource), files::FolderOf(path));
        return journal && NamesApplication(*journal, base);
    } catch (const std::exception&) {
        // A file that cannot be read is none of this application's journals.
        return false;
    }
}

bool ExchangeIncludes(const std::string& base, const std::string& application) {
    const std::string path = JournalPathOf(base);
    if (base.empty() || !OnDiskAsSpelled(path)) return false;
    try {
        const std::optional<ExchangeJournal> journal =
            ParseJournal(files::ReadAllBytes(path, kSource), files::FolderOf(path));
        return journal && NamesApplication(*journal, base) && NamesApplication(*journal, application) &&
               ForeignNameIn(*journal).empty();
    } catch (const std::exception&) {
        return false;
    }
}

std::string ForeignJournalMessage(const std::string& base) {
    const std::string path = JournalPathOf(base);
    if (base.empty() || !OnDiskAsSpelled(path)) return {};
    try {
        const std::optional<ExchangeJournal> journal =
            ParseJournal(files::ReadAllBytes(path, kSource), files::FolderOf(path));
        if (!journal || !NamesApplication(*journal, base)) return {};
        const std::string foreign = ForeignNameIn(*journal);
        return foreign.empty() ? std::string() : ForeignJournalText(path, foreign);
    } catch (const std::exception&) {
        return {};
    }
}

bool ExchangeCommitted(const std::string& base) {
    const std::string path = JournalPathOf(base);
    if (base.empty() || !OnDiskAsSpelled(path)) return false;
    try {
        const std::optional<ExchangeJournal> journal =
            ParseJournal(files::ReadAllBytes(path, kSource), files::FolderOf(path));
        if (!journal || !NamesApplication(*journal, base) || journal->state == ExchangeState::Back ||
            !ForeignNameIn(*journal).empty())
            return false;
        if (journal->state == ExchangeState::Done) return true;
        // Going forward: the new template, put in place last, says the new set is whole.
        for (const Entry& e : journal->entries)
            if (IsTemplate(e) && !SetOfMember(e.target, {base}).empty())
                return !e.incoming.empty() && !OnDiskAsSpelled(e.incoming) && OnDiskAsSpelled(e.target);
    } catch (const std::exception&) {
    }
    return false;
}

bool RecoverFileSetExchange(const std::string& base) {
    if (base.empty()) return false;
    try {
        // One look for the journal's own name: an application with no exchange beside it is the rule.
        const std::string journal = JournalPathOf(base);
        return OnDiskAsSpelled(journal) && RecoverJournal(journal, base);
    } catch (const std::exception& e) {
        Trace("OpenFile", std::string("Exchange not recovered: ") + e.what());
        return false;
    }
}

ExchangePlan PlanSetExchange(const std::string& base, const std::string& incomingBase, MemberScope scope) {
    ExchangePlan plan;
    plan.applications = {base};
    std::set<std::string> seen;
    auto add = [&](const std::string& extension) {
        if (!seen.insert(vb::UCase(extension)).second) return;
        const std::string incoming = incomingBase + extension;
        plan.files.push_back({base + extension, files::exists(incoming) ? incoming : std::string()});
    };
    for (const std::string& path : ExistingMembers(incomingBase, scope)) add(MemberExtensionOf(path));
    for (const std::string& path : ExistingMembers(base, scope)) add(MemberExtensionOf(path));
    return plan;
}

ExchangePlan PlanSetRename(const std::string& base, const std::string& newBase, ViewFiles views) {
    ExchangePlan plan;
    plan.applications = {base, newBase};
    for (const MemberFile& member : FindMembers(base, MemberScope::Whole, views))
        plan.files.push_back({newBase + member.extension, member.path});
    return plan;
}

ExchangeResult ExchangeFiles(const ExchangePlan& plan, const RewriteLocks& held) {
    return RunExchange(plan, {[&](const std::string& base) { return held.Holds(base); },
                              [&](const std::string& base) { return held.HoldsMissing(base); }});
}

ExchangeResult ExchangeFilesHeldHere(const ExchangePlan& plan) {
    return RunExchange(plan, {[](const std::string& base) { return DataFileLockHeldHere(base); },
                              [](const std::string&) { return false; }});
}

namespace {

ExchangeResult RunExchange(const ExchangePlan& plan, const HeldLocks& held) {
    const std::vector<std::string> applications = NativeApplications(plan);
    if (applications.empty()) return {true, {}};
    for (const std::string& application : applications)
        if (IsApplication(plan, application) && !held.holds(application))
            return {false,
                    {application, vb::err::PathFileAccessError,
                     application + ": the exchange runs only under the application's write lock"}};
    // A set made for an application that was missing goes in place only while it still is: one
    // there now (or set aside by its own exchange) has records of its own that no maker may put its
    // new set over.
    for (const std::string& application : applications)
        if (held.holdsMissing(application) &&
            (ExchangePending(application) || !ExistingMembers(application, MemberScope::RecordFiles).empty()))
            return {false,
                    {application, vb::err::FileAlreadyExists,
                     application + ": the application is there now: nothing was put in its place"}};
    for (const std::string& application : applications) RecoverFileSetExchange(application);
    // What lies under a missing application's name is no part of the one put there (a script, a
    // counter, views of one removed before): it goes to the trash first, so that none of it acts on
    // the new application.
    for (const std::string& application : applications) {
        if (!held.holdsMissing(application)) continue;
        ExchangeResult refused;
        if (!RecycleLeftMembers(application, plan, refused.failure)) return refused;
    }
    const std::vector<Entry> ordered = InStepOrder(Prepare(plan));
    ExchangeResult result;

    // The new files are on the disk before anything names them.
    for (const Entry& e : ordered) {
        if (e.incoming.empty()) continue;
        const bool flushed = RunStep(
            plan, e.incoming,
            [&] {
                files::File file = files::File::Open(e.incoming, files::OpenMode::Read, kSource);
                file.Flush();
                file.Close();
            },
            result.failure);
        if (!flushed) return result;
    }
    const IncomingLocks incomingLocks(ordered);
    Journals journals(applications);
    std::vector<std::string> discards;
    for (const std::string& path : plan.discardWhenDone) discards.push_back(files::resolve(path));
    ExchangeJournal journal;
    journal.recycle = plan.replaced == ReplacedFiles::Recycled;
    journal.id = NewExchangeId();
    journal.applications = applications;
    journal.entries = ordered;
    journal.discards = discards;
    const std::string firstJournal = JournalPathOf(applications.front());
    const bool journaled = RunStep(
        plan, firstJournal,
        [&] {
            journals.Remove();
            journals.Write(journal);
        },
        result.failure);
    if (!journaled) {
        journals.Remove();
        return result;
    }

    std::string current;
    const bool moved = RunStep(
        plan, current, [&] { MoveForward(ordered, plan.inUse, false, current); }, result.failure);
    if (!moved) {
        journals.Mark(ExchangeState::Back);
        PutBack(ordered);
        journals.Remove();
        return result;
    }
    result.done = true;
    // Replaced files that cannot go stay with the journal, so that the next open removes them. The
    // journals go only once each says the exchange is done: one that still says forward beside a
    // missing one would undo it.
    const bool marked = journals.Mark(ExchangeState::Done);
    if (!Dispose(ordered, plan.replaced) || !marked || !Discard(discards)) return result;
    journals.Remove();
    return result;
}

}  // namespace

}  // namespace jxaccess
