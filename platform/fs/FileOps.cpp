#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <utility>

#include "platform/fs/File.h"
#include "platform/fs/FileInUse.h"
#include "platform/fs/Path.h"
#include "platform/fs/SystemError.h"
#include "platform/vb/Error.h"

namespace files {

namespace {

// Days since 1970-01-01 of a civil date (proleptic Gregorian calendar).
int64_t DaysFromCivil(int64_t y, int64_t m, int64_t d) {
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    const int64_t doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

constexpr int64_t SerialOf1970 = 25569;  // 1970-01-01 as a date serial

std::string JoinNative(const std::string& folder, std::string_view name) {
    if (folder.empty()) return std::string(name);
    return folder.back() == '/' ? folder + std::string(name) : folder + "/" + std::string(name);
}

bool SameEntry(const std::string& a, const std::string& b) {
    struct stat sa, sb;
    return lstat(a.c_str(), &sa) == 0 && lstat(b.c_str(), &sb) == 0 && sa.st_dev == sb.st_dev &&
           sa.st_ino == sb.st_ino;
}

// The bytes of `src` into `dst` (created, or emptied first) with the permission bits `mode`. Every
// failure raises the error of the call that failed, so a disk that fills on the way is a full disk
// (a copy that only comes up short would be a device error).
void CopyBytes(const std::string& src, const std::string& dst, mode_t mode, std::string_view source) {
    const int in = OpenRegular(src, O_RDONLY, source);
    struct Closed {
        int fd;
        ~Closed() {
            if (fd >= 0) ::close(fd);
        }
    } input{in}, output{OpenRegular(dst, O_WRONLY | O_CREAT | O_TRUNC, source, mode)};
    if (fchmod(output.fd, mode) != 0) RaiseErrno(errno, dst, source);
    std::string buffer(size_t{1} << 16, '\0');
    for (int64_t offset = 0;;) {
        size_t got = 0;
        if (const int error = ReadFullyAt(input.fd, offset, buffer.data(), buffer.size(), got))
            RaiseErrno(error, src, source);
        if (got == 0) break;
        if (const int error = WriteFully(output.fd, std::string_view(buffer.data(), got)))
            RaiseErrno(error, dst, source);
        offset += static_cast<int64_t>(got);
    }
    const int fd = std::exchange(output.fd, -1);
    if (::close(fd) != 0) RaiseErrno(errno, dst, source);
}

void RaiseErrorCode(const std::error_code& ec, const std::string& native, std::string_view source) {
    RaiseErrno(ec.category() == std::generic_category() || ec.category() == std::system_category()
                   ? ec.value()
                   : EIO,
               native, source);
}

}  // namespace

bool exists(std::string_view path) {
    try {
        struct stat st;
        return stat(resolve(path).c_str(), &st) == 0;
    } catch (...) {
        return false;
    }
}

bool isFolder(std::string_view path) {
    try {
        struct stat st;
        return stat(resolve(path).c_str(), &st) == 0 && S_ISDIR(st.st_mode);
    } catch (...) {
        return false;
    }
}

int64_t fileSize(std::string_view path, std::string_view source) {
    const std::string native = resolve(path);
    struct stat st;
    if (stat(native.c_str(), &st) != 0) RaiseErrno(errno, native, source);
    return st.st_size;
}

double lastWriteTime(std::string_view path) {
    struct stat st;
    try {
        if (stat(resolve(path).c_str(), &st) != 0) return 0;
    } catch (...) {
        return 0;  // a drive that cannot be mapped holds no file either
    }
    std::tm local{};
    const time_t seconds = st.st_mtim.tv_sec;
    if (!localtime_r(&seconds, &local)) return 0;
    const int64_t days = DaysFromCivil(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday) + SerialOf1970;
    return static_cast<double>(days) + (local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec) / 86400.0;
}

FileIdentity IdentityOf(const std::string& nativePath) {
    struct stat st;
    if (stat(nativePath.c_str(), &st) != 0) return {};
    return {static_cast<uint64_t>(st.st_dev),         static_cast<uint64_t>(st.st_ino),
            static_cast<int64_t>(st.st_size),         static_cast<int64_t>(st.st_mtim.tv_sec),
            static_cast<int64_t>(st.st_mtim.tv_nsec), true};
}

std::string fileStampText(std::string_view path) {
    struct stat st;
    try {
        if (stat(resolve(path).c_str(), &st) != 0) return {};
    } catch (...) {
        return {};
    }
    char text[64];
    std::snprintf(text, sizeof text, "%lld.%09ld %lld", static_cast<long long>(st.st_mtim.tv_sec),
                  static_cast<long>(st.st_mtim.tv_nsec), static_cast<long long>(st.st_size));
    return text;
}

void deleteFile(std::string_view path, std::string_view source) {
    const std::string native = resolve(path);
    struct stat st;
    if (lstat(native.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) Raise(vb::err::PathFileAccessError, source);
    if (const int fault = StepFaultForTesting(FileStep::Delete, native)) RaiseErrno(fault, native, source);
    if (unlink(native.c_str()) != 0) RaiseErrno(errno, native, source);
}

void moveFile(std::string_view from, std::string_view to, std::string_view source) {
    const std::string src = resolve(from);
    struct stat st;
    if (lstat(src.c_str(), &st) != 0) RaiseErrno(errno, src, source);
    const std::string dst = resolve(to);
    // A rename that only changes letter case finds the source itself as the target.
    if (exists(dst) && !SameEntry(src, dst)) Raise(vb::err::FileAlreadyExists, source);
    const std::string finalDst =
        SameEntry(src, dst) ? JoinNative(resolve(FolderOf(to)), FileNameOf(to)) : dst;
    if (const int fault = StepFaultForTesting(FileStep::Rename, src)) RaiseErrno(fault, finalDst, source);
    if (rename(src.c_str(), finalDst.c_str()) == 0) return;
    if (errno != EXDEV || S_ISDIR(st.st_mode)) RaiseErrno(errno, finalDst, source);
    copyFile(from, to, false, source);
    deleteFile(from, source);
}

void placeNewFile(std::string_view from, std::string_view to, std::string_view source) {
    const std::string src = resolve(from);
    if (exists(to)) Raise(vb::err::FileAlreadyExists, source);
    const std::string dst = resolve(to);
    if (const int fault = StepFaultForTesting(FileStep::Rename, src)) RaiseErrno(fault, dst, source);
    // A hard link is made only where no file is: the check and the naming are one step.
    if (link(src.c_str(), dst.c_str()) == 0) {
        unlink(src.c_str());  // left behind, it is one more name of the same file
        return;
    }
    if (errno == EEXIST) Raise(vb::err::FileAlreadyExists, source);
    if (errno != EPERM && errno != EOPNOTSUPP && errno != ENOSYS) RaiseErrno(errno, dst, source);
    if (rename(src.c_str(), dst.c_str()) != 0) RaiseErrno(errno, dst, source);
}

void copyFile(std::string_view from, std::string_view to, bool overwrite, std::string_view source) {
    const std::string src = resolve(from);
    struct stat st;
    if (stat(src.c_str(), &st) != 0) RaiseErrno(errno, src, source);
    if (S_ISDIR(st.st_mode)) Raise(vb::err::PathFileAccessError, source);
    const std::string dst = resolve(to);
    if (exists(dst)) {
        if (!overwrite) Raise(vb::err::FileAlreadyExists, source);
        if (SameEntry(src, dst)) return;
    }
    if (const int fault = StepFaultForTesting(FileStep::Write, dst)) RaiseErrno(fault, dst, source);
    CopyBytes(src, dst, st.st_mode & 07777, source);
}

void copyAccess(std::string_view model, std::string_view path, unsigned modeWhenNoModel,
                std::string_view source) {
    const std::string target = resolve(path);
    struct stat old;
    if (stat(resolve(model).c_str(), &old) != 0) {
        if (chmod(target.c_str(), static_cast<mode_t>(modeWhenNoModel & 07777)) != 0)
            RaiseErrno(errno, target, source);
        return;
    }
    struct stat now;
    if (stat(target.c_str(), &now) != 0) RaiseErrno(errno, target, source);
    // The group first: changing it may clear the set-group-id bit the mode then restores.
    if (now.st_gid != old.st_gid && chown(target.c_str(), static_cast<uid_t>(-1), old.st_gid) != 0)
        RaiseErrno(errno, target, source);
    if (chmod(target.c_str(), old.st_mode & 07777) != 0) RaiseErrno(errno, target, source);
}

void createFolder(std::string_view path, std::string_view source) {
    const std::string native = resolve(path);
    std::error_code ec;
    std::filesystem::create_directories(native, ec);
    if (ec) RaiseErrorCode(ec, native, source);
}

void removeFolder(std::string_view path, std::string_view source) {
    const std::string native = resolve(path);
    if (rmdir(native.c_str()) != 0) RaiseErrno(errno, native, source);
}

std::string tempFileName(std::string_view folder, std::string_view prefix, std::string_view source) {
    std::string native =
        JoinNative(folder.empty() ? std::string(".") : resolve(folder), std::string(prefix) + "XXXXXX.tmp");
    const int fd = mkstemps(native.data(), 4);
    if (fd < 0) RaiseErrno(errno, native, source);
    ::close(fd);
    return native;
}

int openRegularReadOnly(const std::string& nativePath) {
    int fd;
    do {
        fd = ::open(nativePath.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) return -1;
    struct stat st;
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return -1;
    }
    return fd;
}

bool NamesOpenFile(int fd, const std::string& nativePath) {
    struct stat open, named;
    return fstat(fd, &open) == 0 && ::stat(nativePath.c_str(), &named) == 0 && open.st_ino == named.st_ino &&
           open.st_dev == named.st_dev;
}

std::string ReadFirstBytes(std::string_view path, size_t count) {
    try {
        return File::Open(path, OpenMode::Read).ReadAt(0, count);
    } catch (const vb::Error&) {
        return {};
    }
}

bool lockedByAnother(const std::string& nativePath) {
    const int fd = openRegularReadOnly(nativePath);
    if (fd < 0) return false;
    const bool held = ::flock(fd, LOCK_EX | LOCK_NB) != 0;
    ::close(fd);
    return held;
}

namespace {

// The program named in /proc/locks as holding a lock of `file`; empty when none is.
std::string HolderInLockTable(const FileIdentity& file) {
    const auto device = static_cast<dev_t>(file.device);
    // Each line: "<n>: FLOCK ADVISORY WRITE <pid> <major>:<minor>:<inode> <start> <end>".
    std::FILE* locks = std::fopen("/proc/locks", "re");
    if (!locks) return {};
    std::string holder;
    char line[512];
    while (holder.empty() && std::fgets(line, sizeof line, locks)) {
        char kind[32], access[32];
        long pid = 0;
        unsigned major = 0, minor = 0;
        unsigned long long inode = 0;
        if (std::sscanf(line, "%*d: %31s %*s %31s %ld %x:%x:%llu", kind, access, &pid, &major, &minor,
                        &inode) != 6)
            continue;
        if (inode != file.number || major != ::major(device) || minor != ::minor(device) || pid <= 0 ||
            pid == ::getpid())
            continue;
        holder = ProcessLabel(static_cast<int>(pid));
    }
    std::fclose(locks);
    return holder;
}

}  // namespace

std::string lockHolderOf(const std::string& nativePath) {
    const FileIdentity file = IdentityOf(nativePath);
    if (!file) return {};
    // The table is read a page at a time, each page as the locks are at its reading: a lock that
    // any program takes or lets go between two pages can hide the holder's line. While the lock
    // is still held, the table is read again.
    constexpr int kReads = 10;
    for (int read = 1; read <= kReads; ++read) {
        std::string holder = HolderInLockTable(file);
        if (!holder.empty() || !lockedByAnother(nativePath)) return holder;
    }
    return {};
}

std::string lockHolderOf(const FileIdentity& file) {
    // A file that may have moved has no name to try its lock by: one read of the table.
    return file ? HolderInLockTable(file) : std::string();
}

}  // namespace files
