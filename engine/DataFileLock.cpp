#include "engine/DataFileLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <map>
#include <mutex>
#include <thread>
#include <utility>

#include "engine/WaitBound.h"

namespace jxaccess {
namespace {

// Often enough that a writer follows an exchange at once, seldom enough to cost nothing.
constexpr std::chrono::milliseconds kLockPoll{20};

using FileId = std::pair<dev_t, ino_t>;

// The files this program's locks hold, and the thread that took each.
std::map<FileId, std::thread::id>& HeldFiles() {
    static std::map<FileId, std::thread::id> held;
    return held;
}
std::mutex heldFilesMutex;

}  // namespace

bool DataFileLock::HeldHere(const std::string& nativePath) {
    struct stat named;
    if (::stat(nativePath.c_str(), &named) != 0) return false;
    const std::lock_guard<std::mutex> guard(heldFilesMutex);
    return HeldFiles().contains({named.st_dev, named.st_ino});
}

void DataFileLock::NoteHeld(bool held) const {
    struct stat locked;
    if (fd_ < 0 || ::fstat(fd_, &locked) != 0) return;
    const std::lock_guard<std::mutex> guard(heldFilesMutex);
    if (held)
        HeldFiles()[{locked.st_dev, locked.st_ino}] = std::this_thread::get_id();
    else
        HeldFiles().erase({locked.st_dev, locked.st_ino});
}

bool DataFileLock::Open(const std::string& nativePath) {
    Close();
    fd_ = files::openRegularReadOnly(nativePath);
    if (fd_ >= 0) path_ = nativePath;
    return fd_ >= 0;
}

void DataFileLock::Close() {
    if (depth_ > 0 && !joined_) NoteHeld(false);
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    depth_ = 0;
    joined_ = false;
    path_.clear();
}

bool DataFileLock::Lock(int operation) {
    int result;
    do {
        result = ::flock(fd_, operation);
    } while (result != 0 && errno == EINTR);
    return result == 0;
}

bool DataFileLock::Acquire() {
    if (fd_ < 0) return false;
    if (depth_ == 0) {
        WaitBound bound;
        while (!Lock(LOCK_EX | LOCK_NB)) {
            if (errno != EWOULDBLOCK || bound.Expired("the lock of " + path_)) return false;
            std::this_thread::sleep_for(kLockPoll);
        }
        ++holds_;
        NoteHeld(true);
    }
    ++depth_;
    return true;
}

bool DataFileLock::TryAcquire() {
    if (fd_ < 0) return false;
    if (depth_ == 0) {
        if (!Lock(LOCK_EX | LOCK_NB)) return false;
        ++holds_;
        NoteHeld(true);
    }
    ++depth_;
    return true;
}

bool DataFileLock::JoinHeldHere() {
    if (depth_ > 0) return false;
    const files::FileIdentity open = Identity();
    if (!open || !NamesFile()) return false;
    {
        const std::lock_guard<std::mutex> guard(heldFilesMutex);
        const auto held =
            HeldFiles().find({static_cast<dev_t>(open.device), static_cast<ino_t>(open.number)});
        // Taken on the thread that writes now: a call of the holder's own operation.
        if (held == HeldFiles().end() || held->second != std::this_thread::get_id()) return false;
    }
    joined_ = true;
    depth_ = 1;
    return true;
}

void DataFileLock::Release() {
    if (depth_ > 0 && --depth_ == 0) {
        if (std::exchange(joined_, false)) return;
        NoteHeld(false);
        ::flock(fd_, LOCK_UN);
    }
}

bool DataFileLock::NamesFile() const {
    return fd_ >= 0 && files::NamesOpenFile(fd_, path_);
}

files::FileIdentity DataFileLock::State() const {
    struct stat held;
    if (fd_ < 0 || ::fstat(fd_, &held) != 0) return {};
    files::FileIdentity state;
    state.device = static_cast<uint64_t>(held.st_dev);
    state.number = static_cast<uint64_t>(held.st_ino);
    state.present = true;
    state.size = static_cast<int64_t>(held.st_size);
    state.writtenSeconds = static_cast<int64_t>(held.st_mtim.tv_sec);
    state.writtenNanoseconds = static_cast<int64_t>(held.st_mtim.tv_nsec);
    return state;
}

files::FileIdentity DataFileLock::Identity() const {
    const files::FileIdentity state = State();
    files::FileIdentity identity;
    identity.device = state.device;
    identity.number = state.number;
    identity.present = state.present;
    return identity;
}

}  // namespace jxaccess
