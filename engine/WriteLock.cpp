// The write lock every writer of an application's records holds, and the noted run of appends
// that an export or a move makes to an existing application.
#include "engine/ApplicationSet.h"
#include "engine/EngineTrace.h"
#include "engine/ExchangeWait.h"
#include "engine/JXaccess.h"
#include "engine/TextConventions.h"
#include "platform/fs/File.h"
#include "platform/fs/Path.h"

namespace jxaccess {
namespace {

constexpr std::string_view kNoteExtension = ".jxp";
// An exchange followed this often in one wait means the files keep changing: the writer gives up.
constexpr int kExchangesFollowed = 3;

vb::Error LockFailure(const std::string& path, const std::string& why) {
    return vb::Error(vb::err::PathFileAccessError, std::string(kErrorSource), path + ": " + why);
}

}  // namespace

bool JXaccess::LockForWriting() {
    if (!writable_) return false;
    if (writeLock_.Held()) return writeLock_.Acquire();
    for (int followed = 0;; ++followed) {
        if (!writeLock_.Acquire())
            throw LockFailure(dataFile_.Path(), "another program holds the data file for writing");
        if (writeLock_.NamesFile()) break;
        writeLock_.Release();
        if (followed == kExchangesFollowed)
            throw LockFailure(dataFile_.Path(), "the application's files keep being replaced");
        FollowExchangedFiles();
    }
    try {
        if (!addPending_ && !notedRun_) FinishPendingAdd();
    } catch (const vb::Error& e) {
        writeLock_.Release();
        throw LockFailure(dataFile_.Path(), "an unfinished add cannot be finished: " + e.Description());
    }
    return true;
}

void JXaccess::FollowExchangedFiles() {
    Trace("OpenFile", "Following the files put in place of " + Filename_);
    if (!WaitForExchangeEnd(Filename_, kWriteLockWait))
        throw LockFailure(Filename_, "an exchange of the application's files does not end");
    const std::string templatePath = PathOf(".jxt");
    std::vector<std::string> now;
    try {
        now = ReadTextLines(templatePath);
    } catch (const vb::Error&) {
    }
    // Records in the old layout would not fit a new one.
    if (now != loadedTemplate_)
        throw LockFailure(templatePath,
                          "the template was rewritten by another program: open the application again");
    CloseHandles("OpenFile");
    OpenDataFiles();
    if (!writable_) throw LockFailure(PathOf(".jxd"), "the new data file cannot be opened for writing");
    FindFirstLastRecords();
}

std::string JXaccess::NotePath() const {
    // Beside the data file as spelled on disk, so that every writer finds it with one look, whatever
    // spelling of the application's name it was given.
    if (!dataFile_.IsOpen()) return PathOf(kNoteExtension);
    const std::string data = dataFile_.Path();
    return data.substr(0, data.size() - MemberExtensionOf(data).size()) + std::string(kNoteExtension);
}

void JXaccess::BeginNotedRun(const std::string& exchangeBase) {
    Trace("BeginNotedRun", Filename_);
    EndAppendRun();
    if (notedRun_) return;
    if (!LockForWriting()) throw vb::Error(vb::err::PathFileAccessError, std::string(kErrorSource));
    try {
        CompleteCompanionEntries(false);
        const std::string notePath = NotePath();
        if (ReadPendingAdd(notePath).kind == NoteKind::Foreign)
            throw LockFailure(notePath, "no add note of this system: move it away to add records");
        PendingAdd note;
        note.application = files::FileNameOf(Filename_);
        note.records = CountRecords(dataFile_, recordLen_);
        note.recordLen = recordLen_;
        note.run = true;
        note.exchange = exchangeBase.empty() ? std::string() : files::resolve(exchangeBase);
        WritePendingAdd(notePath, note);
        notedRunRecords_ = note.records;
        notedExchange_ = !note.exchange.empty();
    } catch (const vb::Error& e) {
        writeLock_.Release();
        throw vb::Error(vb::err::PathFileAccessError, std::string(kErrorSource), e.Description());
    }
    notedRun_ = true;
    BeginAppendRun();
}

void JXaccess::RemoveNote(bool keep) {
    const std::string path = NotePath();
    if (!files::exists(path)) return;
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
            CutRecordsBackTo(notedRunRecords_);
            throw;
        }
    }
}

void JXaccess::EndNotedRun(bool keep) {
    if (!notedRun_) return;
    Trace("EndNotedRun", Filename_ + (keep ? ": kept" : ": taken back"));
    std::exception_ptr unwritten;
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
        if (!keep) CutRecordsBackTo(notedRunRecords_);
        RemoveNote(keep);
    } catch (const vb::Error& e) {
        // The note stays: the next writer or open takes the records out.
        Trace("EndNotedRun", "Error - " + e.Description());
        if (keep && !unwritten) unwritten = std::make_exception_ptr(LockFailure(NotePath(), e.Description()));
    }
    notedRun_ = false;
    writeLock_.Release();
    recordCount_ = CountRecords(dataFile_, recordLen_);
    FindFirstLastRecords();
    if (unwritten) std::rethrow_exception(unwritten);
}

}  // namespace jxaccess
