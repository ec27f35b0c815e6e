#include "utilities/StagedFile.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "platform/fs/Path.h"
#include "platform/fs/SystemError.h"

namespace jxutil {

StagedFile::StagedFile(std::string_view target)
    : target_(files::resolve(target)), staged_(files::newReplacementFile(target_)) {
    try {
        // Only the writers of the target clean its replacements, and they wait for its lock, which
        // this program holds: the new file is still there to be locked.
        lock_ = files::LockedFile::Hold(staged_);
        file_ = files::File::Open(staged_, files::OpenMode::ReadWrite);
    } catch (...) {
        std::remove(staged_.c_str());
        staged_.clear();
        throw;
    }
    KeepAccess();
}

void StagedFile::KeepAccess() const {
    struct stat old;
    if (stat(target_.c_str(), &old) == 0) {
        (void)chmod(staged_.c_str(), old.st_mode & 07777);
        // Only a member of the group may hand it on; otherwise the new file keeps the user's group.
        (void)chown(staged_.c_str(), static_cast<uid_t>(-1), old.st_gid);
    } else {
        const mode_t mask = umask(0);
        umask(mask);
        (void)chmod(staged_.c_str(), 0666 & ~mask);
    }
}

StagedFile::~StagedFile() {
    if (staged_.empty()) return;
    try {
        file_.Close();
    } catch (...) {
        // The staged file is dropped either way.
    }
    std::remove(staged_.c_str());
}

void StagedFile::Commit() {
    file_.Close();
    CommitWritten();
}

void StagedFile::SyncWritten() {
    if (file_.IsOpen()) file_.Close();
    // The file under the name now, whoever wrote it.
    KeepAccess();
    files::File written = files::File::Open(staged_, files::OpenMode::Read);
    written.Flush();
    written.Close();
}

void StagedFile::PlaceWritten() {
    SyncWritten();
    files::placeNewFile(staged_, target_);
    staged_.clear();
    lock_.Release();
    files::flushFolder(files::NativeFolderOf(target_));
}

void StagedFile::CommitWritten() {
    SyncWritten();
    if (std::rename(staged_.c_str(), target_.c_str()) != 0) files::RaiseErrno(errno, target_, "");
    staged_.clear();
    lock_.Release();
    files::flushFolder(files::NativeFolderOf(target_));
}

}  // namespace jxutil
