// The append run: one writer holding the lock and its appended records for a while.
#include "engine/EngineTrace.h"
#include "engine/JXaccess.h"
#include "platform/vb/Error.h"

namespace jxaccess {
namespace {

// Large enough that a run writes seldom, small enough that memory does not grow with the records.
constexpr size_t kAppendBlockBytes = size_t{1} << 20;

// A block that cannot be written names its file (the data file, the index or the attribute file)
// after the reason.
void FlushNamingTheFile(AppendBuffer& file) {
    try {
        file.Flush();
    } catch (const vb::Error& e) {
        throw vb::Error(e.Number(), e.Source(), e.Description() + ": " + file.Path());
    }
}

}  // namespace

void JXaccess::BeginAppendRun() {
    Trace("BeginAppendRun", Filename_);
    if (appendRun_ || !LockForWriting()) return;
    // Under a hold another of the program's objects watches (a noted run, whose script writes
    // here), records go to the files at once: held, they would pass the run's writes and its note's
    // account of the others'.
    if (writeLock_.WatchedByAnother()) {
        writeLock_.Release();
        return;
    }
    appendRun_ = true;
    for (AppendBuffer* held : {&dataAppends_, &indexAppends_, &attributeAppends_}) held->Start();
    recordCount_ = StoredRecordCount();
}

void JXaccess::EndAppendRun() {
    if (!appendRun_) return;
    Trace("EndAppendRun", Filename_);
    AppendBuffer* const files[] = {&dataAppends_, &indexAppends_, &attributeAppends_};
    int64_t before[3];
    size_t written = 0;
    try {
        for (; written < 3; ++written) {
            files[written]->Rebase();
            before[written] = files[written]->HeldFrom();
            FlushNamingTheFile(*files[written]);
        }
    } catch (const vb::Error& e) {
        Trace("EndAppendRun", "Error - " + e.Description());
        // The files written before the failed one go back too, so that they agree on their records.
        for (size_t i = 0; i < written; ++i) {
            try {
                files[i]->SetEndOfFile(before[i]);
            } catch (const vb::Error&) {
                // Reported with the write's own error.
            }
        }
        DropAppendRun();
        throw vb::Error(vb::err::PathFileAccessError, std::string(kErrorSource), e.Description());
    }
    DropAppendRun();
}

void JXaccess::DropAppendRun() {
    if (!appendRun_) return;
    for (AppendBuffer* held : {&dataAppends_, &indexAppends_, &attributeAppends_}) held->Stop();
    appendRun_ = false;
    writeLock_.Release();
}

void JXaccess::FlushFullAppends() {
    for (AppendBuffer* held : {&dataAppends_, &indexAppends_, &attributeAppends_})
        if (held->HeldBytes() >= kAppendBlockBytes) FlushNamingTheFile(*held);
}

int32_t JXaccess::WholeRecordCount() const {
    if (appendRun_ || addPending_ || notedRun_ || writeLock_.Held() ||
        (dataFile_.IsOpen() && DataFileLock::HeldHere(dataFile_.Path())))
        return StoredRecordCount();
    return VisibleRecords();
}

int32_t JXaccess::StoredRecordCount() const {
    if (!appendRun_) {
        return writable_ ? CountRecords(dataFile_, recordLen_) : VisibleRecords();
    }
    if (recordLen_ <= 0) return 0;
    return static_cast<int32_t>(dataAppends_.Size() / recordLen_);
}

}  // namespace jxaccess
