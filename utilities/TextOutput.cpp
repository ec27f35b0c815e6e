#include "utilities/TextOutput.h"

#include "platform/fs/File.h"
#include "platform/fs/Path.h"

namespace jxutil {

TextOutput::TextOutput(std::string_view target, bool append)
    : target_(files::resolve(target)), lock_(files::LockedFile::Hold(target_)) {
    try {
        // What an export of the target killed on the way left beside it goes.
        files::RemoveLeftReplacements(target_);
        existed_ = append && !lock_.Made();
        sizeBefore_ = lock_.Size();
        if (append) {
            lock_.BeginNotedRun();
        } else {
            lock_.NoteMadeFile();
            staged_ = std::make_unique<StagedFile>(target_);
        }
    } catch (...) {
        if (lock_.Made()) lock_.RemoveNameWhenEmpty();
        lock_.EndNotedRun();
        throw;
    }
}

TextOutput::~TextOutput() {
    if (!discarded_ && !committed_) Discard();
}

void TextOutput::Write(std::string_view bytes) {
    if (discarded_) return;
    try {
        if (staged_) {
            staged_->file().Write(bytes);
        } else {
            appended_ += static_cast<int64_t>(bytes.size());
            lock_.Append(bytes);
        }
    } catch (...) {
        Discard();
        throw;
    }
}

void TextOutput::Commit() {
    if (discarded_ || committed_) return;
    if (!staged_) {
        lock_.EndNotedRun();
        committed_ = true;
        lock_.Release();
        return;
    }
    try {
        int64_t kept = sizeBefore_;
        KeepLinesAppendedMeanwhile(kept);
        staged_->Commit();
        committed_ = true;
        lock_.EndNotedRun();
        // A writer that does not take the lock may still have added to the old file before it lost
        // its name; those bytes follow too.
        const int64_t late = lock_.Size();
        if (late > kept) files::AppendAllBytes(target_, lock_.ReadAt(kept, static_cast<size_t>(late - kept)));
        lock_.Release();
    } catch (...) {
        if (!committed_) Discard();
        throw;
    }
}

void TextOutput::KeepLinesAppendedMeanwhile(int64_t& kept) {
    // Create New replaces the file as it was when the export took its lock. Every writer of the
    // system waits for that lock; lines a writer that does not added to the file since follow the
    // export's.
    const int64_t size = lock_.Size();
    if (size <= sizeBefore_) return;
    staged_->file().Write(lock_.ReadAt(sizeBefore_, static_cast<size_t>(size - sizeBefore_)));
    kept = size;
}

void TextOutput::Discard() {
    discarded_ = true;
    // The other writers of the file wait no longer than the undoing: not for the message that
    // tells the failure.
    struct Released {
        files::LockedFile& lock;
        ~Released() { lock.Release(); }
    } const released{lock_};
    if (staged_) {
        staged_.reset();  // the staged file goes with it
        if (lock_.Made()) lock_.RemoveNameWhenEmpty();
        lock_.EndNotedRun();
        return;
    }
    // What the appends added is cut off again; a target that grew beyond them holds the lines of a
    // writer that does not take the lock, which stay with the export's.
    try {
        const int64_t size = lock_.Size();
        if (size <= sizeBefore_ + appended_) {
            if (!existed_) {
                lock_.RemoveName();
            } else {
                lock_.CutTo(sizeBefore_);
            }
        }
        lock_.EndNotedRun();
    } catch (...) {
        // The write's own error is the one the export tells; the note stays, and the next holder
        // cuts the run off.
    }
}

}  // namespace jxutil
