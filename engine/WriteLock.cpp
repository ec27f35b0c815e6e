// The write lock every writer of an application's records holds, and the noted run of appends
// that an export or a move makes to an existing application.
#include <algorithm>
#include <thread>
#include <utility>

#include "engine/ApplicationSet.h"
#include "engine/EngineTrace.h"
#include "engine/ExchangeWait.h"
#include "engine/FileSetExchange.h"
#include "engine/FileSetExchangeJournal.h"
#include "engine/GoneWhileWaiting.h"
#include "engine/JXaccess.h"
#include "engine/TextConventions.h"
#include "engine/WaitBound.h"
#include "platform/fs/File.h"
#include "platform/fs/Path.h"
#include "platform/ini/IniLine.h"

namespace jxaccess {
namespace {

// Often enough that a waiting writer goes on at once, seldom enough to cost nothing.
constexpr std::chrono::milliseconds kLockPoll{20};

vb::Error LockFailure(const std::string& path, const std::string& why) {
    return vb::Error(vb::err::PathFileAccessError, std::string(kErrorSource), path + ": " + why);
}

// " by <program> (process <id>)" for the holder of the lock on `path`, when it can be found.
std::string HeldBy(const std::string& path) {
    const std::string holder = files::lockHolderOf(path);
    return holder.empty() ? std::string() : " by " + holder;
}

// The sections, keys and values of a template's lines in their order, without the blanks and empty
// lines that lay them out.
std::vector<std::pair<std::string, std::string>> Settings(const std::vector<std::string>& lines) {
    std::vector<std::pair<std::string, std::string>> settings;
    for (const std::string& text : lines) {
        ini::IniLine line = ini::ParseIniLine(text);
        if (!line.key.empty()) settings.emplace_back(std::move(line.key), std::move(line.value));
    }
    return settings;
}

bool SameSettings(const std::vector<std::string>& a, const std::vector<std::string>& b) {
    return Settings(a) == Settings(b);
}

}  // namespace

bool JXaccess::LockForWriting(bool* takenByAnother) {
    if (!writable_) return false;
    if (writeLock_.Held()) return writeLock_.Acquire();
    // One bound for the whole wait, however many exchanges are followed on the way.
    WaitBound bound;
    for (;;) {
        bool opened = TakeOrJoinWriteLock();
        if (!opened && takenByAnother) {
            *takenByAnother = true;
            return false;
        }
        if (!opened) {
            LookWhetherRecordReadStandsAloneBeforeWaiting();
            opened = WaitForWriteLock(bound);
        }
        // Granted on a file another program has replaced, or with an exchange of the application's
        // files that a program ended mid-way: the write goes to the files that exchange leaves.
        // One look for the journal per write: an application with no exchange beside it is the rule.
        if (opened && writeLock_.NamesFile() && !ExchangeBeside()) break;
        writeLock_.Release();
        FollowExchangedFiles();
    }
    try {
        // A note under a lock this program holds through another object is that object's, at work.
        if (!addPending_ && !notedRun_ && !writeLock_.Joined()) FinishPendingAdd();
    } catch (const vb::Error& e) {
        writeLock_.Release();
        throw LockFailure(dataFile_.Path(), "an unfinished add cannot be finished: " + e.Description());
    }
    return true;
}

bool JXaccess::TakeOrJoinWriteLock() {
    return writeLock_.TryAcquire() || writeLock_.JoinHeldHere();
}

bool JXaccess::ExchangeBeside() const {
    return OnDiskAsSpelled(journalPath_) && ExchangePending(Filename_);
}

bool JXaccess::WaitForWriteLock(WaitBound& bound) {
    const std::string data = dataFile_.Path();
    Trace("LockForWriting", "Waiting for the write lock of " + data);
    // Waiting, this writer holds no handle on the application's files: a rewrite that holds the
    // lock finds no program holding them and goes on, and this writer then writes to the files
    // it put in place.
    CloseHandles("LockForWriting");
    files::FileIdentity waitedFor;  // the data file last found under its name
    GoneWhileWaiting gone(data, PathOf(".jxt"), Filename_);
    while (!writeLock_.Open(data) || !TakeOrJoinWriteLock()) {
        if (const files::FileIdentity open = writeLock_.Identity()) waitedFor = open;
        writeLock_.Close();
        if (gone.Now(waitedFor)) throw LockFailure(Filename_, std::string(kRenamedOrRemoved));
        if (bound.Expired("the write lock of " + data)) {
            const std::string holder = HeldBy(data);
            // The handles back as they were, unless the application went meanwhile (renamed or
            // removed): files opened for writing would be made anew beside no template.
            if (PathExists(PathOf(".jxt"))) OpenDataFiles();
            throw LockFailure(data, "the data file is held for writing" + holder);
        }
        std::this_thread::sleep_for(kLockPoll);
    }
    // Granted on the new data file of a set not yet whole (its template still aside by an exchange
    // a program ended mid-way): nothing is read of it before that exchange is finished.
    if (ExchangeBeside()) return false;
    try {
        OpenHeldFiles();
    } catch (...) {
        writeLock_.Release();
        throw;
    }
    return true;
}

void JXaccess::OpenHeldFiles() {
    const std::string templatePath = PathOf(".jxt");
    std::vector<std::string> now;
    try {
        now = ReadTextLines(templatePath);
    } catch (const vb::Error&) {
        if (!PathExists(templatePath) && !ExchangePending(Filename_))
            throw LockFailure(Filename_, std::string(kRenamedOrRemoved));
    }
    RefuseRewrittenTemplate(now);
    loadedTemplate_ = now;
    CloseHandles("OpenFile", writeLock_.Held());
    OpenDataFiles();
    if (!writable_) throw LockFailure(PathOf(".jxd"), "the new data file cannot be opened for writing");
    FindFirstLastRecords();
}

void JXaccess::RefuseRewrittenTemplate(const std::vector<std::string>& now) const {
    // Records in the old layout would not fit a new one. A template written anew with the same
    // keys and values (the engine's writer lays out a hand-written one its own way) is the same.
    if (now != loadedTemplate_ && !SameSettings(now, loadedTemplate_))
        throw LockFailure(PathOf(".jxt"),
                          "the template was rewritten by another program: open the application again");
}

void JXaccess::FollowExchangedFiles() {
    Trace("OpenFile", "Following the files put in place of " + Filename_);
    if (!WaitForExchangeEnd(Filename_))
        throw LockFailure(Filename_, "an exchange of the application's files does not end" +
                                         HeldBy(JournalPathOf(Filename_)));
    if (const std::string foreign = ForeignJournalMessage(Filename_); !foreign.empty())
        throw vb::Error(vb::err::PathFileAccessError, std::string(kErrorSource), foreign);
    if (ExchangePending(Filename_))
        throw LockFailure(JournalPathOf(Filename_),
                          "an interrupted exchange of the application's files "
                          "cannot be finished");
    OpenHeldFiles();
}

std::string JXaccess::NotePath() const {
    // Beside the data file as spelled on disk, so that every writer finds it with one look, whatever
    // spelling of the application's name it was given.
    if (!dataFile_.IsOpen()) return PathOf(kPendingAddExtension);
    const std::string data = dataFile_.Path();
    return data.substr(0, data.size() - MemberExtensionOf(data).size()) + std::string(kPendingAddExtension);
}

void JXaccess::BeginNotedRun(const std::string& exchangeBase) {
    Trace("BeginNotedRun", Filename_);
    EndAppendRun();
    if (notedRun_) return;
    if (!LockForWriting()) throw vb::Error(vb::err::PathFileAccessError, std::string(kErrorSource));
    try {
        CompleteCompanionEntries(false);
        const std::string notePath = NotePath();
        RefuseNoteInTheWay(notePath);
        PendingAdd note;
        note.application = files::FileNameOf(Filename_);
        note.records = CountRecords(dataFile_, recordLen_);
        note.recordLen = recordLen_;
        note.run = true;
        note.exchange = exchangeBase.empty() ? std::string() : files::resolve(exchangeBase);
        WritePendingAdd(notePath, note);
        notedRunRecords_ = note.records;
        notedRunAppends_.clear();
        notedExchange_ = !note.exchange.empty();
        notedRunLost_ = nullptr;
        WatchRunNote(true);
    } catch (const vb::Error& e) {
        writeLock_.Release();
        throw vb::Error(vb::err::PathFileAccessError, std::string(kErrorSource), e.Description());
    }
    notedRun_ = true;
    BeginAppendRun();
}

void JXaccess::RemoveNote(bool keep) {
    // By the name this run wrote, as spelled: a file of another spelling is someone else's.
    const std::string path = NotePath();
    if (!OnDiskAsSpelled(path)) return;
    try {
        files::deleteFile(path, kErrorSource);
    } catch (const vb::Error&) {
        if (!keep) throw;
        // A note emptied is one its writer ended while noting: the next writer takes nothing back.
        // Failing that, the records go back out now, so that the run is reported as failed.
        try {
            files::WriteAllBytes(path, "", kErrorSource);
        } catch (const vb::Error&) {
            if (notedExchange_) throw;
            TakeBackRunRecords();
            throw;
        }
    }
}

void JXaccess::NoteRunRecord(int32_t recNo) {
    const size_t mark = writeLock_.MovesNoted();
    if (!notedRunAppends_.empty()) {
        RunRecords& last = notedRunAppends_.back();
        if (last.mark == mark && last.first + last.count == recNo) {
            ++last.count;
            return;
        }
    }
    notedRunAppends_.push_back({recNo, 1, mark});
}

void JXaccess::TakeBackRunRecords() {
    // Where each of the run's records stands now; one still held in memory never reached the files.
    const int32_t count = CountRecords(dataFile_, recordLen_);
    std::vector<int32_t> places;
    for (const RunRecords& run : notedRunAppends_)
        for (int32_t i = 0; i < run.count; ++i)
            if (const int32_t place = writeLock_.FollowRecord(run.first + i, run.mark);
                place > 0 && place <= count)
                places.push_back(place);
    TakeOutRecords(std::move(places));
    notedRunAppends_.clear();
}

void JXaccess::TakeOutRecords(std::vector<int32_t> places) {
    const int32_t count = CountRecords(dataFile_, recordLen_);
    std::sort(places.rbegin(), places.rend());
    places.erase(std::unique(places.begin(), places.end()), places.end());
    int32_t end = count;
    size_t cut = 0;
    while (cut < places.size() && places[cut] == end) {
        --end;
        ++cut;
    }
    // Each step is noted as the run's own writes are, so that a writer ending on the way leaves a
    // note that still tells the run's records.
    if (end < count) NoteRunGoesOn();
    CutRecordsBackTo(end);
    for (size_t i = cut; i < places.size(); ++i) CloseRecordGap(places[i]);
}

void JXaccess::WatchRunNote(bool ownLast) {
    runNoteAwaitsOwn_ = !ownLast;
    writeLock_.Watch(
        {[this] { PauseRunHolding(); }, [this](const RecordChange& change) { NoteChangeInRun(change); }});
}

void JXaccess::PauseRunHolding() {
    resumeRunHolding_ = resumeRunHolding_ || appendRun_;
    try {
        EndAppendRun();
    } catch (const vb::Error&) {
        // The held records are lost: the other object's write is refused with the error, and the
        // run with it when it ends, never kept as though whole.
        if (notedRun_ && !notedRunLost_) notedRunLost_ = std::current_exception();
        throw;
    }
}

void JXaccess::NoteChangeInRun(const RecordChange& change) {
    PauseRunHolding();
    NoteRunChange(NotePath(), {CountRecords(dataFile_, recordLen_), false, change});
    runNoteAwaitsOwn_ = true;
}

void JXaccess::NoteRunGoesOn() {
    if (runNoteAwaitsOwn_) NoteRunChange(NotePath(), {CountRecords(dataFile_, recordLen_), true, {}});
    runNoteAwaitsOwn_ = false;
}

void JXaccess::ResumeNotedRun() {
    NoteRunGoesOn();
    if (std::exchange(resumeRunHolding_, false)) BeginAppendRun();
}

void JXaccess::EndNotedRun(bool keep) {
    if (!notedRun_) return;
    Trace("EndNotedRun", Filename_ + (keep ? ": kept" : ": taken back"));
    resumeRunHolding_ = false;
    std::exception_ptr unwritten;
    if (std::exception_ptr lost = std::exchange(notedRunLost_, nullptr); lost && keep) {
        unwritten = lost;
        keep = false;
    }
    if (keep) {
        try {
            EndAppendRun();
        } catch (const vb::Error&) {
            unwritten = std::current_exception();
            keep = false;
        }
    }
    DropAppendRun();
    try {
        if (!keep) TakeBackRunRecords();
        RemoveNote(keep);
    } catch (const vb::Error& e) {
        // The note stays: the next writer or open takes the records out.
        Trace("EndNotedRun", "Error - " + e.Description());
        if (keep && !unwritten) unwritten = std::make_exception_ptr(LockFailure(NotePath(), e.Description()));
    }
    notedRun_ = false;
    writeLock_.Unwatch();
    runNoteAwaitsOwn_ = false;
    writeLock_.Release();
    recordCount_ = CountRecords(dataFile_, recordLen_);
    FindFirstLastRecords();
    if (unwritten) std::rethrow_exception(unwritten);
}

}  // namespace jxaccess
