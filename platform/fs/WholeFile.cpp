#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "platform/fs/Encoding.h"
#include "platform/fs/File.h"
#include "platform/fs/Path.h"
#include "platform/fs/SystemError.h"
#include "platform/fs/WholeTextBound.h"

namespace files {

unsigned ModeForNewFile() {
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

namespace {

// The rename is only durable once the folder entry is on disk; a folder that cannot be synced
// (some network file systems) still holds the new file, so that is not reported.
void SyncFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    fsync(fd);
    ::close(fd);
}

// The random part of a replacement's name, as mkstemp fills it.
constexpr std::string_view kRandomPart = "XXXXXX";
// A name longer than a folder entry may be is cut, so that every file has a replacement.
constexpr size_t kLongestName = 255;
constexpr size_t kTargetNameKept = kLongestName - kWholeFileTempPrefix.size() - 1 - kRandomPart.size();

// The last name of a native path.
std::string_view NativeNameOf(std::string_view nativePath) {
    return nativePath.substr(nativePath.find_last_of('/') + 1);
}

// How the names of the replacements of the file named `targetName` begin.
std::string ReplacementPrefixOf(std::string_view targetName) {
    return std::string(kWholeFileTempPrefix) + std::string(targetName.substr(0, kTargetNameKept)) + "-";
}

bool IsReplacementName(std::string_view name) {
    return name.size() > kWholeFileTempPrefix.size() + 1 + kRandomPart.size() &&
           name.starts_with(kWholeFileTempPrefix) && name[name.size() - kRandomPart.size() - 1] == '-';
}

// True when `path` still names the file open on `fd`.
bool StillNamed(int fd, const std::string& path) {
    struct stat open, named;
    return fstat(fd, &open) == 0 && lstat(path.c_str(), &named) == 0 && open.st_ino == named.st_ino &&
           open.st_dev == named.st_dev;
}

// A new empty replacement of the file at `target` (native), locked through the descriptor returned;
// `path` gets its name. A cleaner removes only a file whose lock it holds, so one it removed before
// the lock was had is made again.
int CreateLockedReplacement(const std::string& target, std::string& path, std::string_view source) {
    const std::string pattern =
        NativeFolderOf(target) + "/" + ReplacementPrefixOf(NativeNameOf(target)) + std::string(kRandomPart);
    for (;;) {
        path = pattern;
        const int fd = mkstemp(path.data());
        if (fd < 0) RaiseErrno(errno, path, source);
        // A file system without locks: no cleaner can have the lock either, and none removes the file.
        if (::flock(fd, LOCK_EX) != 0 || StillNamed(fd, path)) return fd;
        ::close(fd);
    }
}

}  // namespace

void flushFolder(std::string_view folder) {
    SyncFolder(resolve(folder.empty() ? std::string_view(".") : folder));
}

std::string ReadAllBytes(std::string_view path, std::string_view source) {
    File file = File::Open(path, OpenMode::Read, source);
    std::string bytes = file.ReadAt(0, static_cast<size_t>(file.Size()));
    file.Close();
    return bytes;
}

void WriteAllBytes(std::string_view path, std::string_view bytes, std::string_view source) {
    File file = File::Open(path, OpenMode::CreateTruncate, source);
    file.WriteAt(0, bytes);
    file.Close();
}

void AppendAllBytes(std::string_view path, std::string_view bytes, std::string_view source) {
    // One write on a descriptor opened for appending: writers sharing the file (audit trails, logs)
    // each add their bytes at the end and never overwrite one another.
    const std::string native = resolve(path);
    if (int fault = StepFaultForTesting(FileStep::Write, native)) RaiseErrno(fault, native, source);
    const int fd = OpenRegular(native, O_WRONLY | O_CREAT | O_APPEND, source);
    if (const int error = WriteFully(fd, bytes)) {
        ::close(fd);
        RaiseErrno(error, native, source);
    }
    if (::close(fd) != 0) RaiseErrno(errno, native, source);
}

void replaceFile(std::string_view path, std::string_view bytes, std::string_view source) {
    const std::string target = resolve(path);
    const std::string folder = NativeFolderOf(target);

    std::string temp;
    const int fd = CreateLockedReplacement(target, temp, source);
    // The lock goes with this descriptor, closed only once the file has its name or is gone.
    struct Locked {
        int fd;
        ~Locked() { ::close(fd); }
    } const locked{fd};

    struct stat old;
    const mode_t mode = stat(target.c_str(), &old) == 0 ? (old.st_mode & 07777) : ModeForNewFile();
    const int chmodResult = fchmod(locked.fd, mode);
    try {
        if (chmodResult != 0) RaiseErrno(errno, temp, source);
        File file = File::Open(temp, OpenMode::ReadWrite, source);
        file.WriteAt(0, bytes);
        file.Flush();
        file.Close();
        if (const int fault = StepFaultForTesting(FileStep::Rename, temp)) RaiseErrno(fault, target, source);
        if (rename(temp.c_str(), target.c_str()) != 0) RaiseErrno(errno, target, source);
    } catch (...) {
        unlink(temp.c_str());
        throw;
    }
    SyncFolder(folder);
}

std::string newReplacementFile(std::string_view targetPath, std::string_view source) {
    std::string path;
    ::close(CreateLockedReplacement(resolve(targetPath), path, source));
    return path;
}

bool RemoveIfLeftReplacement(const std::string& nativePath) {
    if (!IsReplacementName(NativeNameOf(nativePath))) return false;
    const int fd = ::open(nativePath.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0) return false;
    bool removed = false;
    struct stat st;
    // Under its lock, and only while the name is still the file's: a writer renames it while it holds
    // the lock, so a name that moved on belongs to another file by now.
    if (fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0 &&
        StillNamed(fd, nativePath)) {
        try {
            deleteFile(nativePath);
            removed = true;
        } catch (const std::exception&) {
            // Left for the next look.
        }
    }
    ::close(fd);
    return removed;
}

void RemoveLeftReplacements(const std::string& targetPath) {
    try {
        const std::string target = resolve(targetPath);
        const std::string folder = NativeFolderOf(target);
        const std::string pattern =
            ReplacementPrefixOf(NativeNameOf(target)) + std::string(kRandomPart.size(), '?');
        for (const std::string& name : FindFiles(folder + "/" + pattern))
            RemoveIfLeftReplacement(folder + "/" + name);
    } catch (const std::exception&) {
        // A folder that cannot be listed keeps what it holds.
    }
}

std::string ReadText(std::string_view path, std::string_view source) {
    return DecodeFileText(ReadWholeTextBytes(path, source));
}

namespace {

std::vector<std::string> SplitAtAnyLineEnd(std::string_view text) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size()) {
        const size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos) {
            lines.emplace_back(text.substr(start));
            break;
        }
        lines.emplace_back(text.substr(start, end - start));
        start = text.compare(end, 2, "\r\n") == 0 ? end + 2 : end + 1;
    }
    return lines;
}

}  // namespace

std::vector<std::string> SplitLines(std::string_view text, LineEnds ends) {
    if (ends == LineEnds::AnyLineEnd) return SplitAtAnyLineEnd(text);
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size()) {
        const size_t lf = ends == LineEnds::CrLfOnly ? text.find("\r\n", start) : text.find('\n', start);
        if (lf == std::string_view::npos) {
            if (ends == LineEnds::CrLfOrLf) lines.emplace_back(text.substr(start));
            break;
        }
        size_t end = lf;
        if (ends == LineEnds::CrLfOrLf && end > start && text[end - 1] == '\r') --end;
        lines.emplace_back(text.substr(start, end - start));
        start = ends == LineEnds::CrLfOnly ? lf + 2 : lf + 1;
    }
    return lines;
}

std::string JoinLines(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& line : lines) {
        text += line;
        text += "\r\n";
    }
    return text;
}

std::vector<std::string> ReadLines(std::string_view path, LineEnds ends, std::string_view source) {
    return SplitLines(ReadText(path, source), ends);
}

void WriteLines(std::string_view path, const std::vector<std::string>& lines, std::string_view source) {
    replaceFile(path, JoinLines(lines), source);
}

}  // namespace files
