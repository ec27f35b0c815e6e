#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "platform/fs/Encoding.h"
#include "platform/fs/File.h"
#include "platform/fs/Path.h"
#include "platform/fs/SystemError.h"

namespace files {

namespace {

mode_t ModeForNewFile() {
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

// The rename is only durable once the folder entry is on disk; a folder that cannot be synced
// (some network file systems) still holds the new file, so that is not reported.
void SyncFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    fsync(fd);
    ::close(fd);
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
    const int fd = ::open(native.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0666);
    if (fd < 0) RaiseErrno(errno, native, source);
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            const int error = n < 0 ? errno : EIO;
            ::close(fd);
            RaiseErrno(error, native, source);
        }
        done += static_cast<size_t>(n);
    }
    if (::close(fd) != 0) RaiseErrno(errno, native, source);
}

void replaceFile(std::string_view path, std::string_view bytes, std::string_view source) {
    const std::string target = resolve(path);
    const std::string folder = NativeFolderOf(target);

    std::string temp = folder + "/" + std::string(kWholeFileTempPrefix) + "XXXXXX";
    const int fd = mkstemp(temp.data());
    if (fd < 0) RaiseErrno(errno, temp, source);

    struct stat old;
    const mode_t mode = stat(target.c_str(), &old) == 0 ? (old.st_mode & 07777) : ModeForNewFile();
    const int chmodResult = fchmod(fd, mode);
    ::close(fd);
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

std::string ReadText(std::string_view path, std::string_view source) {
    return DecodeFileText(ReadAllBytes(path, source));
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
