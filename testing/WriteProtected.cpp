/*
 * Takes write access away through the mode bits and, for root, the Linux immutable flag, then
 * gives it back on destruction.
 */
#include "testing/WriteProtected.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <utility>

namespace jxtest {

WriteProtected::WriteProtected(std::string path) : path_(std::move(path)) {
    struct stat st {};
    folder_ = stat(path_.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
    chmod(path_.c_str(), folder_ ? 0555 : 0444);
    SetImmutable(true);
}

WriteProtected::~WriteProtected() {
    // The flag goes first, because an immutable file refuses a change of mode.
    SetImmutable(false);
    chmod(path_.c_str(), folder_ ? 0755 : 0644);
}

bool WriteProtected::Protects() const {
    const std::string probe = folder_ ? path_ + "/probe" : path_;
    // O_EXCL makes the folder probe create a new file; a plain file is opened without truncating
    // it, so its contents stay.
    const int fd = open(probe.c_str(), folder_ ? O_CREAT | O_EXCL | O_WRONLY : O_WRONLY, 0644);
    if (fd < 0) return true;
    close(fd);
    if (folder_) unlink(probe.c_str());
    return false;
}

void WriteProtected::SetImmutable(bool on) const {
    if (geteuid() != 0) return;
    const int fd = open(path_.c_str(), O_RDONLY);
    if (fd < 0) return;
    int flags = 0;
    if (ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
        // The other flags of the file are kept.
        flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
        ioctl(fd, FS_IOC_SETFLAGS, &flags);
    }
    close(fd);
}

}  // namespace jxtest
