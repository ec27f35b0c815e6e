#include "utilities/TextOutput.h"

#include <cstdio>

#include "platform/fs/File.h"
#include "platform/fs/Path.h"

namespace jxutil {

TextOutput::TextOutput(std::string_view target, bool append) : target_(files::resolve(target)) {
    if (!append) {
        // A target made meanwhile holds nothing but others' lines.
        sizeBefore_ = files::exists(target_) ? files::fileSize(target_) : 0;
        staged_ = std::make_unique<StagedFile>(target_);
        return;
    }
    existed_ = files::exists(target_);
    // Opening proves the file can be written.
    files::File file = files::File::Open(target_, files::OpenMode::ReadWrite);
    sizeBefore_ = file.Size();
    file.Close();
}

void TextOutput::Write(std::string_view bytes) {
    if (discarded_) return;
    try {
        if (staged_) {
            staged_->file().Write(bytes);
        } else {
            appended_ += static_cast<int64_t>(bytes.size());
            files::AppendAllBytes(target_, bytes);
        }
    } catch (...) {
        Discard();
        throw;
    }
}

void TextOutput::Commit() {
    if (discarded_ || !staged_) return;
    try {
        KeepLinesAppendedMeanwhile();
        staged_->Commit();
    } catch (...) {
        Discard();
        throw;
    }
}

void TextOutput::KeepLinesAppendedMeanwhile() {
    // Create New replaces what the file held before the export, not the lines another writer (an
    // add's transaction lines) appended to it while the export ran: they follow the export's.
    if (!files::exists(target_)) return;
    const int64_t size = files::fileSize(target_);
    if (size <= sizeBefore_) return;
    files::File file = files::File::Open(target_, files::OpenMode::Read);
    const std::string appended = file.ReadAt(sizeBefore_, static_cast<size_t>(size - sizeBefore_));
    file.Close();
    staged_->file().Write(appended);
}

void TextOutput::Discard() {
    discarded_ = true;
    if (staged_) {
        staged_.reset();  // the staged file goes with it
        return;
    }
    // What the appends added is cut off again; a target that grew beyond them holds another
    // writer's lines, which stay with the export's.
    try {
        const int64_t size = files::fileSize(target_);
        if (size > sizeBefore_ + appended_) return;
        if (!existed_) {
            std::remove(target_.c_str());
            return;
        }
        files::File file = files::File::Open(target_, files::OpenMode::ReadWrite);
        file.SetEndOfFile(sizeBefore_);
        file.Close();
    } catch (...) {
        // The write's own error is the one the export tells.
    }
}

}  // namespace jxutil
