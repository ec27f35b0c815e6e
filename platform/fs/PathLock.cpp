#include "platform/fs/PathLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <utility>

#include "platform/fs/Path.h"
#include "platform/fs/SystemError.h"

namespace files {
namespace {

// The file at `path` opened for appending: the one there, or one made when none is. `made` says
// which.
int OpenOrMake(const std::string& path, bool& made) {
    for (;;) {
        int fd = ::open(path.c_str(), O_RDWR | O_APPEND | O_CLOEXEC | O_NONBLOCK);
        if (fd >= 0 || errno != ENOENT) {
            made = false;
            if (fd < 0 && errno == EINTR) continue;
            return fd;
        }
        fd = ::open(path.c_str(), O_RDWR | O_APPEND | O_CREAT | O_EXCL | O_CLOEXEC | O_NONBLOCK, 0666);
        if (fd >= 0 || (errno != EEXIST && errno != EINTR)) {
            made = fd >= 0;
            return fd;
        }
    }
}

// The note of a run beside the file: which file it is of, and where the run began.
constexpr std::string_view kRunNotePrefix = ".jx-run-";

// The note of a run of appends to the file at `nativePath`, beside it.
std::string RunNoteOf(const std::string& nativePath) {
    const size_t slash = nativePath.find_last_of('/');
    return nativePath.substr(0, slash + 1) + std::string(kRunNotePrefix) + nativePath.substr(slash + 1);
}

}  // namespace

LockedFile LockedFile::Hold(std::string_view path, std::string_view source) {
    LockedFile held;
    held.path_ = resolve(path);
    held.source_ = std::string(source);
    for (;;) {
        held.fd_ = OpenOrMake(held.path_, held.made_);
        if (held.fd_ < 0) RaiseErrno(errno, held.path_, source);
        // Opened without waiting, and kept only when it is a regular file: a FIFO or a device
        // would hold the writer for good.
        const int fd = std::exchange(held.fd_, -1);
        KeepOnlyRegular(fd, held.path_, source);
        held.fd_ = fd;
        int locked;
        do {
            locked = ::flock(held.fd_, LOCK_EX);
        } while (locked != 0 && errno == EINTR);
        // A file system without locks has only the file there.
        if (locked != 0) return held;
        if (held.StillNamed()) {
            // Only a holder writes the note: a replacement of it that nobody holds is one a holder
            // killed while writing it left.
            RemoveLeftReplacements(held.NotePath());
            if (!held.TakeBackLeftRun()) return held;
        }
        // The holder before put another file under the name, or removed it: that one is the file.
        held.Release();
    }
}

LockedFile::LockedFile(LockedFile&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)),
      path_(std::move(other.path_)),
      source_(std::move(other.source_)),
      made_(other.made_) {}

LockedFile& LockedFile::operator=(LockedFile&& other) noexcept {
    if (this != &other) {
        Release();
        fd_ = std::exchange(other.fd_, -1);
        path_ = std::move(other.path_);
        source_ = std::move(other.source_);
        made_ = other.made_;
    }
    return *this;
}

LockedFile::~LockedFile() {
    Release();
}

void LockedFile::Release() {
    if (fd_ >= 0) ::close(std::exchange(fd_, -1));
}

std::string LockedFile::NotePath() const {
    return RunNoteOf(path_);
}

void LockedFile::BeginNotedRun() {
    WriteNote(Size());
}

void LockedFile::NoteMadeFile() {
    if (made_) WriteNote(-1);
}

void LockedFile::WriteNote(int64_t start) {
    struct stat st;
    if (fstat(fd_, &st) != 0) Raise(errno);
    replaceFile(NotePath(),
                std::to_string(st.st_dev) + " " + std::to_string(st.st_ino) + " " + std::to_string(start) +
                    " " + (made_ ? "1" : "0"),
                source_);
}

void LockedFile::EndNotedRun() {
    // Only the holder of the lock acts on the note: once it is let go, the note may be another's.
    if (fd_ >= 0) (void)::unlink(NotePath().c_str());
}

bool LockedFile::TakeBackLeftRun() {
    const std::string note = NotePath();
    struct stat st;
    if (::stat(note.c_str(), &st) != 0) return false;
    // Every holder ends its run before it lets the lock go, so a note found under the lock is one
    // a holder left as it ended. It counts for the file it names only.
    unsigned long long device = 0, number = 0;
    long long start = 0;
    int made = 0;
    bool gone = false;
    try {
        const std::string text = ReadAllBytes(note);
        struct stat open;
        if (std::sscanf(text.c_str(), "%llu %llu %lld %d", &device, &number, &start, &made) == 4 &&
            fstat(fd_, &open) == 0 && open.st_dev == device && open.st_ino == number) {
            if (start >= 0 && open.st_size > start) CutTo(start);
            if (made == 1 && Size() == 0) {
                RemoveName();
                gone = true;
            }
        }
    } catch (const std::exception&) {
        // A note that cannot be read or acted on stays for the next holder.
        return false;
    }
    EndNotedRun();
    return gone;
}

bool LockedFile::StillNamed() const {
    return fd_ >= 0 && NamesOpenFile(fd_, path_);
}

void LockedFile::Raise(int errnoValue) const {
    RaiseErrno(errnoValue, path_, source_);
}

int64_t LockedFile::Size() const {
    struct stat st;
    if (fstat(fd_, &st) != 0) Raise(errno);
    return st.st_size;
}

std::string LockedFile::ReadAt(int64_t offset, size_t length) const {
    std::string bytes(length, '\0');
    size_t done = 0;
    if (const int error = ReadFullyAt(fd_, offset, bytes.data(), length, done)) Raise(error);
    bytes.resize(done);
    return bytes;
}

void LockedFile::Append(std::string_view bytes) {
    if (const int fault = StepFaultForTesting(FileStep::Write, path_)) Raise(fault);
    if (const int error = WriteFully(fd_, bytes)) Raise(error);
}

void LockedFile::CutTo(int64_t size) {
    if (const int error = CutFileTo(fd_, size)) Raise(error);
}

void LockedFile::Flush() {
    if (const int error = SyncFile(fd_, path_)) Raise(error);
}

void LockedFile::RemoveName() {
    if (StillNamed()) (void)::unlink(path_.c_str());
}

void LockedFile::RemoveNameWhenEmpty() {
    struct stat st;
    if (fd_ >= 0 && fstat(fd_, &st) == 0 && st.st_size == 0) RemoveName();
}

void AppendToSharedFile(std::string_view path, std::string_view bytes, std::string_view source) {
    LockedFile file = LockedFile::Hold(path, source);
    try {
        file.Append(bytes);
    } catch (...) {
        if (file.Made()) file.RemoveNameWhenEmpty();
        throw;
    }
}

std::string ReadHeadOfSharedFile(std::string_view path, size_t length, bool& whole, std::string_view source) {
    const std::string native = resolve(path);
    whole = true;
    int fd;
    do {
        fd = ::open(native.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0 && errno == ENOENT) return {};
    if (fd < 0) RaiseErrno(errno, native, source);
    KeepOnlyRegular(fd, native, source);
    int locked;
    do {
        locked = ::flock(fd, LOCK_SH);
    } while (locked != 0 && errno == EINTR);
    // Under the shared lock no holder writes: a run's note there is one a holder left as it ended,
    // with what it appended still in the file. The lock's next holder takes that back; so does this
    // reader, before it reads.
    struct stat note;
    if (locked == 0 && ::stat(RunNoteOf(native).c_str(), &note) == 0) {
        ::close(fd);
        LockedFile held = LockedFile::Hold(native, source);
        const std::string bytes = held.ReadAt(0, length + 1);
        // Taken back to nothing, the run's own file went, and the lock's file is none of the user's.
        if (held.Made()) held.RemoveNameWhenEmpty();
        whole = bytes.size() <= length;
        return bytes.substr(0, std::min(bytes.size(), length));
    }
    std::string bytes(length + 1, '\0');
    size_t done = 0;
    const int error = ReadFullyAt(fd, 0, bytes.data(), length + 1, done);
    ::close(fd);
    if (error) RaiseErrno(error, native, source);
    whole = done <= length;
    bytes.resize(std::min(done, length));
    return bytes;
}

}  // namespace files
