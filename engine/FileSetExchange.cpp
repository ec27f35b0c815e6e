#include "engine/FileSetExchange.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <exception>
#include <set>

#include "engine/EngineTrace.h"
#include "platform/fs/File.h"
#include "platform/fs/Path.h"
#include "platform/fs/RecycleBin.h"
#include "platform/vb/Error.h"
#include "platform/vb/Strings.h"

namespace jxaccess {
namespace {

constexpr const char* kSource = "FileSetExchange";
constexpr const char* kJournalExtension = ".jxj";
constexpr const char* kWritingExtension = ".jxw";  // a journal until it is whole
constexpr const char* kHeader = "JXEXCHANGE";
constexpr const char* kStateKey = "STATE=";
constexpr char kForward = 'F';
constexpr char kBack = 'B';
constexpr const char* kReplacedKey = "REPLACED=";
constexpr const char* kApplicationKey = "APP=";
constexpr const char* kFileKey = "FILE=";
constexpr const char* kDiscardKey = "DROP=";
constexpr const char* kEnd = "END";
constexpr int32_t kPermissionDenied = 70;
constexpr int32_t kPathFileAccessError = 75;

// One file of a running exchange, with the names it goes through.
struct Entry {
    bool hadOld = false;  // the target existed when the exchange began
    std::string target, aside, incoming;
};

bool IsTemplate(const Entry& e) {
    return files::EqualsIgnoreCase(MemberExtensionOf(e.target), ".jxt");
}

// The template moves aside first and comes back last: until the set is whole no program opens it.
std::vector<Entry> InStepOrder(std::vector<Entry> entries) {
    std::stable_partition(entries.begin(), entries.end(), IsTemplate);
    return entries;
}

std::string AsideFor(const std::string& target) {
    const std::string aside = AsideNameOf(target);
    return files::resolve(aside.empty() ? target + ".bw" : aside);
}

std::string JournalText(const std::vector<std::string>& applications, const std::vector<Entry>& entries,
                        const std::vector<std::string>& discards, ReplacedFiles replaced) {
    std::string text = std::string(kHeader) + "\r\n" + kStateKey + kForward + "\r\n" + kReplacedKey +
                       (replaced == ReplacedFiles::Recycled ? "RECYCLE" : "DELETE") + "\r\n";
    for (const std::string& application : applications) text += kApplicationKey + application + "\r\n";
    for (const Entry& e : entries)
        text += std::string(kFileKey) + (e.hadOld ? "1" : "0") + "\t" + e.target + "\t" + e.aside + "\t" +
                e.incoming + "\r\n";
    for (const std::string& path : discards) text += kDiscardKey + path + "\r\n";
    return text + kEnd + "\r\n";
}

constexpr size_t kStateOffset = 12 + 6;  // after "JXEXCHANGE\r\nSTATE="

struct JournalContents {
    char state = kForward;
    ReplacedFiles replaced = ReplacedFiles::Deleted;
    std::vector<std::string> applications;
    std::vector<Entry> entries;
    std::vector<std::string> discards;
};

// False for a journal that is not whole.
bool ParseJournal(const std::string& text, JournalContents& out) {
    const std::vector<std::string> lines = files::SplitLines(text);
    if (lines.size() < 3 || lines.front() != kHeader || lines.back() != kEnd) return false;
    for (size_t i = 1; i + 1 < lines.size(); ++i) {
        const std::string& line = lines[i];
        if (line.starts_with(kStateKey) && line.size() > 6) {
            out.state = line[6];
        } else if (line.starts_with(kReplacedKey)) {
            out.replaced = line.substr(9) == "RECYCLE" ? ReplacedFiles::Recycled : ReplacedFiles::Deleted;
        } else if (line.starts_with(kApplicationKey)) {
            out.applications.push_back(line.substr(4));
        } else if (line.starts_with(kDiscardKey)) {
            out.discards.push_back(line.substr(5));
        } else if (line.starts_with(kFileKey)) {
            const std::vector<std::string> parts = vb::Split(line.substr(5), "\t");
            if (parts.size() != 4) return false;
            out.entries.push_back({parts[0] == "1", parts[1], parts[2], parts[3]});
        }
    }
    return true;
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
        fd_ = ::open(nativePath.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd_ < 0) return false;
        if (::flock(fd_, LOCK_EX | LOCK_NB) != 0) return false;
        // Removed and made again while this one waited: the lock is on a file no longer there.
        struct stat held, now;
        return fstat(fd_, &held) == 0 && stat(nativePath.c_str(), &now) == 0 && held.st_ino == now.st_ino &&
               held.st_dev == now.st_dev;
    }

private:
    int fd_ = -1;
};

// The journals of one exchange, one beside each application, locked while the exchange runs.
class Journals {
public:
    explicit Journals(const std::vector<std::string>& applications) {
        for (const std::string& application : applications)
            paths_.push_back(files::resolve(ExchangeJournalPath(application)));
    }
    // Writes each journal under its writing name, forces it to disk and gives it its name.
    void Write(const std::string& text) {
        for (const std::string& path : paths_) {
            const std::string writing = path.substr(0, path.size() - 4) + kWritingExtension;
            if (files::exists(writing)) {
                // Another program's exchange of the application is being journaled.
                JournalLock other;
                if (!other.TryLock(writing)) throw vb::Error(kPermissionDenied, kSource, "Permission denied");
                files::deleteFile(writing, kSource);
            }
            writing_.push_back(writing);
            files::File file = files::File::Open(writing, files::OpenMode::CreateNew, kSource);
            JournalLock lock;
            lock.TryLock(writing);
            locks_.push_back(std::move(lock));
            file.WriteAt(0, text);
            file.Flush();
            file.Close();
            files::moveFile(writing, path, kSource);
            written_.push_back(path);
            files::flushFolder(files::FolderOf(path));
        }
    }
    void Adopt(std::vector<std::string> paths, std::vector<JournalLock> locks) {
        written_ = paths;
        paths_ = std::move(paths);
        for (JournalLock& lock : locks) locks_.push_back(std::move(lock));
    }
    // From here on an open undoes the exchange instead of finishing it.
    void MarkUndoing() {
        for (const std::string& path : written_) {
            try {
                files::File file = files::File::Open(path, files::OpenMode::ReadWrite, kSource);
                file.WriteAt(static_cast<int64_t>(kStateOffset), std::string(1, kBack));
                file.Flush();
                file.Close();
            } catch (const std::exception& e) {
                // A journal that still says forward lets the next open finish the exchange: the set
                // is whole either way.
                Trace("FileSetExchange", std::string("Journal not marked: ") + e.what());
            }
        }
    }
    // True when every journal is gone.
    bool Remove() {
        bool all = true;
        std::vector<std::string> paths = written_;
        paths.insert(paths.end(), writing_.begin(), writing_.end());
        for (const std::string& path : paths) {
            for (int attempt = 0;; ++attempt) {
                try {
                    if (files::exists(path)) files::deleteFile(path, kSource);
                    break;
                } catch (const std::exception& e) {
                    if (attempt == 0) continue;  // a delete may fail for a moment
                    Trace("FileSetExchange", std::string("Journal left: ") + e.what());
                    all = false;
                    break;
                }
            }
        }
        FlushFoldersOf(written_);
        return all;
    }

private:
    std::vector<std::string> paths_, written_, writing_;
    std::vector<JournalLock> locks_;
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

// The new files back to their own names and the old ones back to theirs, whatever point the
// exchange reached. Raises when a file cannot be put back.
void PutBack(const std::vector<Entry>& ordered) {
    for (auto e = ordered.rbegin(); e != ordered.rend(); ++e) {
        if (!e->incoming.empty() && !files::exists(e->incoming) && files::exists(e->target))
            files::moveFile(e->target, e->incoming, kSource);
        if (e->hadOld && files::exists(e->aside) && !files::exists(e->target))
            files::moveFile(e->aside, e->target, kSource);
    }
    FlushFoldersOf(ordered);
}

// The renames that are still to do, in step order; raises at the first that fails, with `current`
// naming its application file.
void MoveForward(const std::vector<Entry>& ordered, const std::function<bool(const std::string&)>& inUse,
                 std::string& current) {
    for (const Entry& e : ordered) {
        if (!e.hadOld || !files::exists(e.target) || files::exists(e.aside)) continue;
        // The new file already in place: the target is the new one, its old file gone before.
        if (!e.incoming.empty() && !files::exists(e.incoming)) continue;
        current = e.target;
        if (inUse && inUse(e.target)) throw vb::Error(kPermissionDenied, kSource, "Permission denied");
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

// Deletes the file, trying twice, as a delete may fail for a moment; false when it stays.
bool DeleteTwice(const std::string& path) {
    for (int attempt = 0; attempt < 2; ++attempt) {
        try {
            if (files::exists(path)) files::deleteFile(path, kSource);
            return true;
        } catch (const std::exception& e) {
            Trace("FileSetExchange", std::string("Left: ") + e.what());
        }
    }
    return false;
}

void Discard(const std::vector<std::string>& paths) {
    for (const std::string& path : paths) DeleteTwice(path);
}

// The replaced files go; true when none is left.
bool Dispose(const std::vector<Entry>& entries, ReplacedFiles replaced) {
    bool all = true;
    for (const Entry& e : entries) {
        if (!e.hadOld || !files::exists(e.aside)) continue;
        for (int attempt = 0;; ++attempt) {
            try {
                DisposeOne(e, replaced);
                break;
            } catch (const std::exception& error) {
                if (attempt == 0) continue;
                Trace("FileSetExchange", std::string("Replaced file left: ") + error.what());
                all = false;
                break;
            }
        }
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

// Members waiting under their aside names while the members themselves are missing go back.
bool PutBackLoneBackups(const std::string& base) {
    bool mended = false;
    auto putBack = [&](const std::string& aside, const std::string& member) {
        if (!files::exists(aside) || files::exists(member)) return;
        try {
            files::moveFile(aside, member, kSource);
            Trace("OpenFile", "Backup put back: " + member);
            mended = true;
        } catch (const std::exception& e) {
            Trace("OpenFile", std::string("Backup not put back: ") + e.what());
        }
    };
    for (const SetMember& m : kApplicationMembers) putBack(base + m.aside, base + m.extension);
    const std::string folder = files::FolderOf(base);
    const size_t prefix = files::FileNameOf(base).size() + std::string(kViewFileAsidePrefix).size();
    for (const std::string& name : files::FindFiles(base + kViewFileAsidePrefix + "*")) {
        const std::string extension = std::string(kViewFilePrefix) + name.substr(prefix);
        if (IsViewFileExtension(extension)) putBack(folder + name, base + extension);
    }
    return mended;
}

// A journal being written when its program ended: nothing had moved yet.
void RemoveTornJournal(const std::string& base) {
    const std::string writing = files::resolve(base + kWritingExtension);
    JournalLock lock;
    if (!files::exists(writing) || !lock.TryLock(writing)) return;
    try {
        files::deleteFile(writing, kSource);
    } catch (const std::exception& e) {
        Trace("OpenFile", std::string("Journal left: ") + e.what());
    }
}

bool RecoverJournal(const std::string& journalPath) {
    JournalLock lock;
    if (!lock.TryLock(journalPath)) return false;  // its exchange is still running
    JournalContents journal;
    if (!ParseJournal(files::ReadAllBytes(journalPath, kSource), journal)) {
        files::deleteFile(journalPath, kSource);
        return true;
    }
    // The other applications' journals belong to the same exchange.
    std::vector<std::string> paths;
    std::vector<JournalLock> locks;
    for (const std::string& application : journal.applications) {
        const std::string path = files::resolve(ExchangeJournalPath(application));
        if (files::EqualsIgnoreCase(path, journalPath) || !files::exists(path)) continue;
        JournalLock other;
        if (!other.TryLock(path)) return false;
        paths.push_back(path);
        locks.push_back(std::move(other));
    }
    paths.push_back(journalPath);
    Journals journals(journal.applications);
    journals.Adopt(paths, std::move(locks));
    const std::vector<Entry> ordered = InStepOrder(journal.entries);
    if (journal.state == kBack) {
        Trace("OpenFile", "Undoing the exchange of " + journalPath);
        PutBack(ordered);
    } else {
        Trace("OpenFile", "Finishing the exchange of " + journalPath);
        std::string current;
        MoveForward(ordered, {}, current);
        if (!Dispose(ordered, journal.replaced)) return true;
        Discard(journal.discards);
    }
    journals.Remove();
    return true;
}

}  // namespace

std::string ExchangeJournalPath(const std::string& base) {
    return base + kJournalExtension;
}

bool ExchangePending(const std::string& base) {
    return files::exists(ExchangeJournalPath(base));
}

bool RecoverFileSetExchange(const std::string& base) {
    if (base.empty()) return false;
    try {
        // One look at the folder: an application with nothing of an exchange beside it is the rule.
        bool traces = false;
        for (const std::string& name : files::FindFiles(base + ".*")) {
            const std::string extension =
                vb::UCase(name.substr(std::min(name.size(), files::FileNameOf(base).size())));
            traces = traces || extension == ".JXJ" || extension == ".JXW" || extension.starts_with(".BW");
        }
        if (!traces) return false;
        bool mended = false;
        const std::string journal = files::resolve(ExchangeJournalPath(base));
        if (files::exists(journal)) {
            mended = RecoverJournal(journal);
            if (files::exists(journal)) return mended;  // not finished: its files stay as they are
        }
        RemoveTornJournal(base);
        return PutBackLoneBackups(base) || mended;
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

ExchangeResult ExchangeFiles(const ExchangePlan& plan) {
    const std::vector<std::string> applications = NativeApplications(plan);
    if (applications.empty()) return {true, {}};
    for (const std::string& application : applications) RecoverFileSetExchange(application);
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
    // An aside name taken by a file an earlier run left beside its member: that file is no one's to
    // delete, so it goes to the recycle bin.
    for (const Entry& e : ordered) {
        if (!e.hadOld || !files::exists(e.aside)) continue;
        const bool cleared = RunStep(
            plan, e.aside,
            [&] {
                if (!files::RecycleAs(e.aside, e.aside))
                    throw vb::Error(kPermissionDenied, kSource, "Permission denied");
            },
            result.failure);
        if (!cleared) return result;
    }

    Journals journals(applications);
    std::vector<std::string> discards;
    for (const std::string& path : plan.discardWhenDone) discards.push_back(files::resolve(path));
    const std::string text = JournalText(applications, ordered, discards, plan.replaced);
    const std::string firstJournal = ExchangeJournalPath(applications.front());
    const bool journaled = RunStep(
        plan, firstJournal,
        [&] {
            journals.Remove();
            journals.Write(text);
        },
        result.failure);
    if (!journaled) {
        journals.Remove();
        return result;
    }

    std::string current;
    const bool moved = RunStep(
        plan, current, [&] { MoveForward(ordered, plan.inUse, current); }, result.failure);
    if (!moved) {
        journals.MarkUndoing();
        PutBack(ordered);
        journals.Remove();
        return result;
    }
    result.done = true;
    // Replaced files that cannot go stay with the journal, so that the next open removes them.
    if (!Dispose(ordered, plan.replaced)) return result;
    Discard(discards);
    journals.Remove();
    return result;
}

}  // namespace jxaccess
