/*
 * Wraps system calls on descriptors and maps errno values to the numbers that vb::Error carries.
 * Reading, cutting, syncing and writing return 0 or an errno, so that callers can close or clean
 * up before they raise; OpenRegular and KeepOnlyRegular throw by themselves. SyncFile asks for an
 * installed test fault on its own, but WriteFully does not, so its caller has to ask first. The
 * test faults are shared by the whole process: one set on one thread can strike a step on another.
 */
#include "platform/fs/SystemError.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <memory>
#include <mutex>
#include <string>
#include <utility>

#include "platform/fs/Path.h"
#include "platform/fs/Reached.h"
#include "platform/vb/Error.h"

namespace files {

namespace {
// Stays in force for every write until it is set to 0, unlike `oneWriteFault`, which is used up by
// the write it strikes.
std::atomic<int> writeFault{0};
std::atomic<int> oneWriteFault{0};
std::atomic<int> writesBeforeFault{0};
// Lets a step skip the mutex while no hook is set.
std::atomic<bool> stepHookSet{false};

// Shared, so that a hook keeps its own state from one step to the next while it is called outside
// the lock.
std::shared_ptr<FileStepHook>& StepHook() {
    static std::shared_ptr<FileStepHook> hook;
    return hook;
}

std::mutex& StepHookMutex() {
    static std::mutex mutex;
    return mutex;
}

bool ParentFolderExists(std::string_view nativePath) {
    const std::string parent = NativeFolderOf(nativePath);
    struct stat st;
    return stat(parent.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}
}  // namespace

int32_t ErrorNumberFor(int errnoValue, std::string_view nativePath) {
    switch (errnoValue) {
        case ENOENT: return ParentFolderExists(nativePath) ? vb::err::FileNotFound : vb::err::PathNotFound;
        case ENOTDIR:
        case ENAMETOOLONG:
        case ELOOP: return vb::err::PathNotFound;
        case EACCES:
        case EPERM:
        case EROFS:
        case ETXTBSY: return vb::err::PermissionDenied;
        case ENOSPC:
        case EDQUOT:
        case EFBIG: return vb::err::DiskFull;
        case EIO:
        case ENXIO:
        case ENODEV: return vb::err::DeviceIOError;
        case EEXIST: return vb::err::FileAlreadyExists;
        default: return vb::err::PathFileAccessError;
    }
}

void RaiseErrno(int errnoValue, std::string_view nativePath, std::string_view source) {
    Raise(ErrorNumberFor(errnoValue, nativePath), source);
}

void Raise(int32_t number, std::string_view source) {
    throw vb::Error(number, std::string(source));
}

int WriteFaultForTesting() {
    if (const int fault = writeFault.load()) return fault;
    // fetch_sub gives the count before the subtraction. With writesBefore 2, three calls see 2, 1
    // and 0: two writes pass and the third fails.
    if (oneWriteFault.load() == 0 || writesBeforeFault.fetch_sub(1) > 0) return 0;
    // The exchange clears the fault as it reads it, so two threads arriving together cannot both
    // get it.
    return oneWriteFault.exchange(0);
}

void SetWriteFaultForTesting(int errnoValue) {
    writeFault.store(errnoValue);
}

void FailOneWriteForTesting(int errnoValue, int writesBefore) {
    // Stored before the fault itself, so a write that sees the new fault also sees its count.
    writesBeforeFault.store(writesBefore);
    oneWriteFault.store(errnoValue);
}

int StepFaultForTesting(FileStep step, const std::string& nativePath) {
    if (step == FileStep::Write)
        if (const int fault = WriteFaultForTesting()) return fault;
    if (!stepHookSet.load(std::memory_order_relaxed)) return 0;
    std::shared_ptr<FileStepHook> hook;
    {
        const std::lock_guard<std::mutex> guard(StepHookMutex());
        // The copied pointer keeps the hook alive if another thread replaces it during the call.
        // As the call is made outside the lock, a hook may itself install another without
        // deadlock.
        hook = StepHook();
    }
    return hook && *hook ? (*hook)(step, nativePath) : 0;
}

void SetFileStepHookForTesting(FileStepHook hook) {
    const std::lock_guard<std::mutex> guard(StepHookMutex());
    stepHookSet.store(static_cast<bool>(hook));
    StepHook() = hook ? std::make_shared<FileStepHook>(std::move(hook)) : nullptr;
}

int ReadFullyAt(int fd, int64_t offset, char* buffer, size_t length, size_t& done) {
    done = 0;
    while (done < length) {
        // pread leaves the descriptor's own position alone, and each round goes on where the last
        // short read ended.
        const ssize_t n = pread(fd, buffer + done, length - done, offset + static_cast<int64_t>(done));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return errno;
        // The end of the file is no error: the result is 0 and `done` is less than `length`.
        if (n == 0) break;
        done += static_cast<size_t>(n);
    }
    return 0;
}

int CutFileTo(int fd, int64_t size) {
    int rc;
    do {
        rc = ftruncate(fd, size);
    } while (rc != 0 && errno == EINTR);
    return rc == 0 ? 0 : errno;
}

int SyncFile(int fd, const std::string& nativePath) {
    if (const int fault = StepFaultForTesting(FileStep::Flush, nativePath)) return fault;
    if (fsync(fd) != 0 && errno != EINVAL && errno != EROFS) return errno;
    return 0;
}

int WriteFully(int fd, std::string_view bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        // A write may take only part: if 4 of 10 bytes go, the next round starts at byte 4 with 6
        // left.
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return errno;
        if (n == 0) return ENOSPC;
        done += static_cast<size_t>(n);
    }
    return 0;
}

void KeepOnlyRegular(int fd, const std::string& nativePath, std::string_view source) {
    struct stat st;
    // Asks the descriptor, not the name, so the answer holds for the file actually opened. A
    // failed fstat counts as Other and is refused.
    const FileKind kind = fstat(fd, &st) == 0 ? KindOfMode(st.st_mode) : FileKind::Other;
    if (kind == FileKind::Regular) return;
    ::close(fd);
    throw vb::Error(vb::err::PathFileAccessError, std::string(source), NotAFileText(nativePath, kind));
}

int OpenRegular(const std::string& nativePath, int flags, std::string_view source, unsigned mode) {
    int fd;
    do {
        fd = ::open(nativePath.c_str(), flags | O_CLOEXEC | O_NONBLOCK, mode);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        // Saved because the check below makes system calls of its own that may overwrite errno.
        const int error = errno;
        // Opening a folder for writing, or a FIFO for writing that has no reader, fails right
        // here; this turns such a failure into the message that names the kind. For a regular or
        // missing file it returns, and the saved errno is raised.
        RefuseUnlessRegularOrMissing(nativePath, source);
        RaiseErrno(error, nativePath, source);
    }
    // An open that succeeds proves little: a folder opens for reading, and so does a FIFO.
    KeepOnlyRegular(fd, nativePath, source);
    return fd;
}

}  // namespace files
