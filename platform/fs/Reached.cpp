/*
 * Tells what a path leads to, through stat on the resolved name, and compares paths by device and
 * file number instead of spelling. KindOfMode does the sorting for both paths and open
 * descriptors. RefuseUnlessRegularOrMissing joins the kind and its text into the error that
 * callers see.
 */
#include "platform/fs/Reached.h"

#include <sys/stat.h>

#include <filesystem>
#include <system_error>

#include "platform/fs/Path.h"
#include "platform/vb/Error.h"

namespace files {

FileKind KindOfMode(unsigned mode) {
    if (S_ISREG(mode)) return FileKind::Regular;
    if (S_ISDIR(mode)) return FileKind::Folder;
    if (S_ISFIFO(mode)) return FileKind::Fifo;
    if (S_ISCHR(mode) || S_ISBLK(mode)) return FileKind::Device;
    return FileKind::Other;
}

FileKind KindReached(std::string_view path) {
    struct stat st;
    // A stat that fails for any reason counts as Missing, a folder that may not be searched
    // included. The real errno is left for the caller's own open to report.
    if (::stat(resolve(path).c_str(), &st) != 0) return FileKind::Missing;
    return KindOfMode(st.st_mode);
}

std::string_view KindText(FileKind kind) {
    switch (kind) {
        case FileKind::Folder: return "a folder";
        case FileKind::Fifo: return "a FIFO";
        case FileKind::Device: return "a device";
        case FileKind::Other: return "a socket or other special file";
        case FileKind::Regular:
        // These two have no text because RefuseUnlessRegularOrMissing returns before it would ask
        // for one.
        case FileKind::Missing: return "";
    }
    return "";
}

FileIdentity Reached(std::string_view path) {
    return IdentityOf(resolve(path));
}

bool SameFile(const FileIdentity& a, const FileIdentity& b) {
    // Two absent identities are not the same file, so SameFileReached needs its own answer for two
    // missing names.
    return a && b && a.device == b.device && a.number == b.number;
}

bool SameFileReached(std::string_view a, std::string_view b) {
    const FileIdentity first = Reached(a), second = Reached(b);
    // With just one of them present, SameFile is false: an existing file and a missing name
    // differ, however alike they are spelled.
    if (first || second) return SameFile(first, second);
    // Neither made yet: whichever is made first, resolve() finds it by the other name too.
    return EqualsIgnoreCase(RealPathOf(a), RealPathOf(b));
}

int64_t NamesOfFile(std::string_view path) {
    struct stat st;
    return ::stat(resolve(path).c_str(), &st) == 0 ? static_cast<int64_t>(st.st_nlink) : 0;
}

bool IsLink(std::string_view path) {
    struct stat st;
    // lstat, since stat would follow the link and report its target.
    return ::lstat(resolve(path).c_str(), &st) == 0 && S_ISLNK(st.st_mode);
}

std::string RealPathOf(std::string_view path) {
    const std::string native = resolve(path);
    std::error_code failed;
    // weakly_canonical resolves the part of the path that exists and appends the rest, so a file
    // not yet made still gets a usable path.
    const std::filesystem::path real = std::filesystem::weakly_canonical(native, failed);
    return failed ? native : real.string();
}

std::string NotAFileText(std::string_view path, FileKind kind) {
    return std::string(path) + " is " + std::string(KindText(kind)) +
           ", not a file: nothing is read from it or written to it";
}

void RefuseUnlessRegularOrMissing(std::string_view path, std::string_view source) {
    const FileKind kind = KindReached(path);
    if (kind == FileKind::Regular || kind == FileKind::Missing) return;
    throw vb::Error(vb::err::PathFileAccessError, std::string(source), NotAFileText(path, kind));
}

}  // namespace files
