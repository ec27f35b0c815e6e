#include "engine/DataFileLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

namespace jxaccess {

bool DataFileLock::Open(const std::string& nativePath) {
    Close();
    fd_ = ::open(nativePath.c_str(), O_RDONLY | O_CLOEXEC);
    return fd_ >= 0;
}

void DataFileLock::Close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    depth_ = 0;
}

bool DataFileLock::Acquire() {
    if (fd_ < 0) return false;
    if (depth_ == 0) {
        int result;
        do {
            result = ::flock(fd_, LOCK_EX);
        } while (result != 0 && errno == EINTR);
        if (result != 0) return false;
    }
    ++depth_;
    return true;
}

bool DataFileLock::TryAcquire() {
    if (fd_ < 0) return false;
    if (depth_ == 0) {
        int result;
        do {
            result = ::flock(fd_, LOCK_EX | LOCK_NB);
        } while (result != 0 && errno == EINTR);
        if (result != 0) return false;
    }
    ++depth_;
    return true;
}

void DataFileLock::Release() {
    if (depth_ > 0 && --depth_ == 0) ::flock(fd_, LOCK_UN);
}

}  // namespace jxaccess
