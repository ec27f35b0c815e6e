#include "utilities/StagedFile.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "platform/fs/Path.h"
#include "platform/fs/SystemError.h"

namespace jxutil {

StagedFile::StagedFile(std::string_view target) : target_(files::resolve(target)) {
    staged_ = files::NativeFolderOf(target_) + "/.jx-staged-XXXXXX";
    const int fd = mkstemp(staged_.data());
    if (fd < 0) {
        const int error = errno;
        staged_.clear();
        files::RaiseErrno(error, target_, "");
    }
    struct stat old;
    if (stat(target_.c_str(), &old) == 0) {
        (void)fchmod(fd, old.st_mode & 07777);
        // Only a member of the group may hand it on; otherwise the new file keeps the user's group.
        (void)fchown(fd, static_cast<uid_t>(-1), old.st_gid);
    } else {
        const mode_t mask = umask(0);
        umask(mask);
        (void)fchmod(fd, 0666 & ~mask);
    }
    ::close(fd);
    try {
        file_ = files::File::Open(staged_, files::OpenMode::ReadWrite);
    } catch (...) {
        std::remove(staged_.c_str());
        throw;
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
    if (std::rename(staged_.c_str(), target_.c_str()) != 0) files::RaiseErrno(errno, target_, "");
    staged_.clear();
}

}  // namespace jxutil
