/*
 * Wraps a POSIX descriptor in a movable owner that reads and writes at explicit offsets. Opening
 * turns the path into a native one, opens the file and stores that path with the caller's source,
 * which later errors report. Read and Write go through ReadAt and WriteAt at position_. A
 * descriptor of -1 marks the empty handle, so destructor, move and Close release each descriptor
 * once.
 */
#include "platform/fs/File.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "platform/fs/Path.h"
#include "platform/fs/SystemError.h"
#include "platform/vb/Error.h"

namespace files {

namespace {
int FlagsFor(OpenMode mode) {
    switch (mode) {
        case OpenMode::Read: return O_RDONLY;
        case OpenMode::ReadWrite: return O_RDWR | O_CREAT;
        case OpenMode::ReadWriteExisting: return O_RDWR;
        case OpenMode::CreateTruncate: return O_RDWR | O_CREAT | O_TRUNC;
        // O_EXCL with O_CREAT makes the open fail when the name exists, so the check and the
        // creation are one step.
        case OpenMode::CreateNew: return O_RDWR | O_CREAT | O_EXCL;
    }
    return O_RDONLY;
}

int OpenRetrying(const std::string& path, int flags) {
    int fd;
    do {
        fd = ::open(path.c_str(), flags | O_CLOEXEC, 0666);
    } while (fd < 0 && errno == EINTR);
    return fd;
}
}  // namespace

File::File(int fd, std::string path, std::string source)
    : fd_(fd), path_(std::move(path)), source_(std::move(source)) {}

File File::Open(std::string_view path, OpenMode mode, std::string_view source) {
    return OpenAsSpelled(resolve(path), mode, source);
}

File File::OpenAsSpelled(std::string_view path, OpenMode mode, std::string_view source) {
    std::string native = NativePath(path);
    // Never waits on a FIFO or a device, and keeps only a regular file.
    const int fd = OpenRegular(native, FlagsFor(mode), source);
    return File(fd, std::move(native), std::string(source));
}

bool File::CanOpenForWriting(std::string_view path) {
    const std::string native = resolve(path);
    struct stat st;
    if (stat(native.c_str(), &st) == 0) {
        if (!S_ISREG(st.st_mode)) return false;
        // A real open lets the kernel judge permissions and read-only mounts, and without O_CREAT
        // or O_TRUNC it leaves the contents alone. O_NONBLOCK keeps it from waiting if a FIFO took
        // the name after the stat.
        const int fd = OpenRetrying(native, O_WRONLY | O_NONBLOCK);
        if (fd < 0) return false;
        ::close(fd);
        return true;
    }
    const std::string folder = NativeFolderOf(native);
    return stat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && access(folder.c_str(), W_OK) == 0;
}

File::File(File&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)),
      position_(std::exchange(other.position_, 0)),
      path_(std::move(other.path_)),
      source_(std::move(other.source_)) {}

File& File::operator=(File&& other) noexcept {
    // Without this test, assigning a handle to itself would close its descriptor and then keep the
    // closed number.
    if (this != &other) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = std::exchange(other.fd_, -1);
        position_ = std::exchange(other.position_, 0);
        path_ = std::move(other.path_);
        source_ = std::move(other.source_);
    }
    return *this;
}

File::~File() {
    if (fd_ >= 0) ::close(fd_);
}

void File::Raise(int errnoValue) const {
    RaiseErrno(errnoValue, path_, source_);
}

int64_t File::Size() const {
    struct stat st;
    if (fstat(fd_, &st) != 0) Raise(errno);
    return st.st_size;
}

size_t File::ReadAt(int64_t offset, void* buffer, size_t length) const {
    // The qualifier is needed: inside the class, plain Raise finds the member, which takes an
    // errno value and not a vb error number.
    if (offset < 0) files::Raise(vb::err::BadFileNameOrNumber, source_);
    size_t done = 0;
    if (const int error = ReadFullyAt(fd_, offset, static_cast<char*>(buffer), length, done)) Raise(error);
    return done;
}

std::string File::ReadAt(int64_t offset, size_t length) const {
    std::string bytes(length, '\0');
    // Shrinks the string to the bytes really read: 100 bytes asked at offset 950 of a 1000-byte
    // file give 50.
    bytes.resize(ReadAt(offset, bytes.data(), length));
    return bytes;
}

void File::WriteAt(int64_t offset, const void* buffer, size_t length) {
    if (offset < 0) files::Raise(vb::err::BadFileNameOrNumber, source_);
    if (const int fault = StepFaultForTesting(FileStep::Write, path_)) Raise(fault);
    const auto* in = static_cast<const char*>(buffer);
    size_t done = 0;
    while (done < length) {
        // pwrite may take fewer bytes than asked, so each round goes on from done: with 10 bytes
        // for offset 100, after 4 are written the next call puts 6 at 104.
        const ssize_t n = pwrite(fd_, in + done, length - done, offset + static_cast<int64_t>(done));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) Raise(errno);
        // No progress and no error would loop forever, so it is raised as a full disk.
        if (n == 0) Raise(ENOSPC);
        done += static_cast<size_t>(n);
    }
}

void File::WriteAt(int64_t offset, std::string_view bytes) {
    WriteAt(offset, bytes.data(), bytes.size());
}

void File::Seek(int64_t position) {
    if (position < 0) files::Raise(vb::err::BadFileNameOrNumber, source_);
    position_ = position;
}

std::string File::Read(size_t length) {
    std::string bytes = ReadAt(position_, length);
    position_ += static_cast<int64_t>(bytes.size());
    return bytes;
}

void File::Write(std::string_view bytes) {
    WriteAt(position_, bytes);
    // Reached only when every byte was written; if WriteAt raises, the position stays, though part
    // of the bytes may be in the file.
    position_ += static_cast<int64_t>(bytes.size());
}

void File::SetEndOfFile(int64_t size) {
    if (size < 0) files::Raise(vb::err::BadFileNameOrNumber, source_);
    if (const int error = CutFileTo(fd_, size)) Raise(error);
}

void File::Flush() {
    if (const int error = SyncFile(fd_, path_)) Raise(error);
}

void File::Close() {
    if (fd_ < 0) return;
    // Cleared before the close, so that when Raise throws, the destructor does not close the
    // number again, which another open may have been given by then.
    const int fd = std::exchange(fd_, -1);
    // After EINTR the descriptor is gone on Linux; only real failures (lost writes) are reported.
    if (::close(fd) != 0 && errno != EINTR) Raise(errno);
}

}  // namespace files
