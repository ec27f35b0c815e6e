#include "engine/DataFileLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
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

std::atomic<uint64_t> lastHold{0};

}  // namespace

struct DataFileLock::SharedHold {
    uint64_t number = ++lastHold;
    RecordMoves moves;
    uint64_t joinedWrites = 0;
    ChangeWatch watch;
    const DataFileLock* watcher = nullptr;
};

namespace {

struct HeldFile {
    std::thread::id thread;
    std::shared_ptr<void> hold;  // the holder's DataFileLock::SharedHold
};

// The files this program's locks hold, the thread that took each and what its hold shares.
std::map<FileId, HeldFile>& HeldFiles() {
    static std::map<FileId, HeldFile> held;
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
        HeldFiles()[{locked.st_dev, locked.st_ino}] = {std::this_thread::get_id(), hold_};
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
    if (depth_ > 0) Unwatch();
    if (depth_ > 0 && !joined_) NoteHeld(false);
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    depth_ = 0;
    joined_ = false;
    hold_.reset();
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
        BeginHold();
    }
    ++depth_;
    return true;
}

bool DataFileLock::TryAcquire() {
    if (fd_ < 0) return false;
    if (depth_ == 0) {
        if (!Lock(LOCK_EX | LOCK_NB)) return false;
        BeginHold();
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
        if (held == HeldFiles().end() || held->second.thread != std::this_thread::get_id()) return false;
        hold_ = std::static_pointer_cast<SharedHold>(held->second.hold);
    }
    joined_ = true;
    depth_ = 1;
    return true;
}

void DataFileLock::Release() {
    if (depth_ > 0 && --depth_ == 0) {
        Unwatch();
        const std::shared_ptr<SharedHold> ended = std::exchange(hold_, nullptr);
        if (std::exchange(joined_, false)) return;
        NoteHeld(false);
        ::flock(fd_, LOCK_UN);
    }
}

void DataFileLock::BeginHold() {
    hold_ = std::make_shared<SharedHold>();
    NoteHeld(true);
}

uint64_t DataFileLock::Hold() const {
    return depth_ > 0 && hold_ ? hold_->number : 0;
}

void DataFileLock::NoteRecordsMoved(int32_t place, bool inserted) {
    if (depth_ > 0 && hold_) hold_->moves.Note(place, inserted);
}

size_t DataFileLock::MovesNoted() const {
    return depth_ > 0 && hold_ ? hold_->moves.Count() : 0;
}

int32_t DataFileLock::FollowRecord(int32_t recNo, size_t since) const {
    return depth_ > 0 && hold_ ? hold_->moves.Follow(recNo, since) : recNo;
}

void DataFileLock::NoteWrite() {
    if (depth_ > 0 && joined_ && hold_) ++hold_->joinedWrites;
}

uint64_t DataFileLock::WritesThroughJoined() const {
    return depth_ > 0 && hold_ ? hold_->joinedWrites : 0;
}

void DataFileLock::Watch(ChangeWatch watch) {
    if (depth_ == 0 || !hold_) return;
    hold_->watch = std::move(watch);
    hold_->watcher = this;
}

void DataFileLock::Unwatch() {
    if (!hold_ || hold_->watcher != this) return;
    hold_->watch = {};
    hold_->watcher = nullptr;
}

bool DataFileLock::WatchedByAnother() const {
    return depth_ > 0 && hold_ && hold_->watcher && hold_->watcher != this;
}

void DataFileLock::BeforeWrite() const {
    // A copy: the watcher may stop watching while it is told.
    if (depth_ > 0 && hold_ && hold_->watch.beforeWrite) std::function<void()>(hold_->watch.beforeWrite)();
}

void DataFileLock::BeforeChange(const RecordChange& change) const {
    if (depth_ > 0 && hold_ && hold_->watch.beforeChange)
        std::function<void(const RecordChange&)>(hold_->watch.beforeChange)(change);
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
