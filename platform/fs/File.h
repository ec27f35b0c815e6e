#pragma once
// Files by handle and whole files. Every path is a system path (see Path.h) found with resolve().
// Failures raise vb::Error with the caller's `source` and these numbers:
//   53 file not found, 76 path not found, 70 permission denied, 75 path/file access error,
//   57 device I/O error, 61 disk full.
// Files are opened shared: nothing locks them against other handles or processes.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace files {

enum class OpenMode {
    Read,               // existing file, read only
    ReadWrite,          // read and write, created when missing, contents kept
    ReadWriteExisting,  // read and write, existing file (a missing one raises 53)
    CreateTruncate,     // read and write, created when missing, emptied when present
    CreateNew,          // read and write, created; an existing file raises 58
};

// An open file, or the "none" handle (default constructed, moved from, or closed).
class File {
public:
    File() = default;
    static File Open(std::string_view path, OpenMode mode, std::string_view source = "");
    // Open of the file exactly as spelled: a file whose name differs only in letter case is another
    // file (a program's own file next to a user's).
    static File OpenAsSpelled(std::string_view path, OpenMode mode, std::string_view source = "");
    // True when Open(path, ReadWrite) would succeed; a missing file counts when its folder
    // exists and may be written. Creates and changes nothing.
    static bool CanOpenForWriting(std::string_view path);

    File(File&& other) noexcept;
    File& operator=(File&& other) noexcept;
    File(const File&) = delete;
    File& operator=(const File&) = delete;
    ~File();

    bool IsOpen() const { return fd_ >= 0; }
    // The native path the handle was opened on.
    const std::string& Path() const { return path_; }

    int64_t Size() const;
    // Bytes from `offset`; fewer (or none) at the end of the file.
    std::string ReadAt(int64_t offset, size_t length) const;
    size_t ReadAt(int64_t offset, void* buffer, size_t length) const;
    // Writes all bytes at `offset`, extending the file as needed (gaps read as zero bytes).
    void WriteAt(int64_t offset, std::string_view bytes);
    void WriteAt(int64_t offset, const void* buffer, size_t length);

    // The current position, used and moved by Read and Write.
    int64_t Position() const { return position_; }
    void Seek(int64_t position);
    std::string Read(size_t length);
    void Write(std::string_view bytes);

    // Cuts or extends the file to `size` bytes.
    void SetEndOfFile(int64_t size);
    // Forces written data to the disk.
    void Flush();
    // Closes the handle (a "none" handle is left alone); a failure to close raises.
    void Close();

private:
    File(int fd, std::string path, std::string source);
    [[noreturn]] void Raise(int errnoValue) const;

    int fd_ = -1;
    int64_t position_ = 0;
    std::string path_;
    std::string source_;
};

// Whole files.
std::string ReadAllBytes(std::string_view path, std::string_view source = "");
// Writes the file in place (created or emptied first). A file that replaces another uses replaceFile.
void WriteAllBytes(std::string_view path, std::string_view bytes, std::string_view source = "");
// Adds bytes at the end, creating the file when missing (logs).
void AppendAllBytes(std::string_view path, std::string_view bytes, std::string_view source = "");
// How the name of a file written whole before it takes its own name begins (replaceFile, a journal):
// a program ended on the way leaves one, which no program takes for a file of its own.
inline constexpr std::string_view kWholeFileTempPrefix = ".jx-replace-";
// Writes `bytes` to a temporary file beside `path`, forces it to disk and renames it over `path`
// (an existing file keeps its spelling and permissions). On any failure the old file is left as it
// was, the temporary file is removed and the error is raised.
// The temporary file is a replacement of `path`: named "<kWholeFileTempPrefix><name of path>-" and six
// random characters, and under an exclusive lock (flock) from its creation until it has its name, so
// that one a program left as it ended (nobody holds its lock) is told from one being written.
void replaceFile(std::string_view path, std::string_view bytes, std::string_view source = "");
// A new empty replacement of `targetPath` beside it, unlocked, for a writer that takes its lock on a
// handle of its own at once (an exchange's journal): its native path. Until then a cleaner would take
// it for a leftover, so the writer holds a lock every cleaner of that name holds too (the write
// lock of the application the name belongs to).
std::string newReplacementFile(std::string_view targetPath, std::string_view source = "");
// Removes the replacements of `targetPath` beside it that nobody holds locked: what writers that ended
// on the way left. Never raises.
void RemoveLeftReplacements(const std::string& targetPath);
// Removes the file at `nativePath` when its name is that of a replacement (of any file) and nobody
// holds it locked; true when it went. Never raises.
bool RemoveIfLeftReplacement(const std::string& nativePath);

// Text files: the bytes decoded as the readers of the system do (DecodeFileText, Encoding.h), so the
// result is Windows-1252 whether the file held that or UTF-16LE after an FF FE mark.
std::string ReadText(std::string_view path, std::string_view source = "");

enum class LineEnds {
    CrLfOnly,    // only CR LF ends a line; a lone CR or LF is text; text after the last CR LF is dropped
    CrLfOrLf,    // CR LF or LF alone ends a line; an unterminated last line is kept
    AnyLineEnd,  // CR LF, a lone CR or a lone LF ends a line; an unterminated last line is kept
};
std::vector<std::string> SplitLines(std::string_view text, LineEnds ends = LineEnds::CrLfOnly);
// Each line followed by CR LF.
std::string JoinLines(const std::vector<std::string>& lines);
std::vector<std::string> ReadLines(std::string_view path, LineEnds ends = LineEnds::CrLfOnly,
                                   std::string_view source = "");
// Replaces the file (replaceFile) with the lines, each ended by CR LF.
void WriteLines(std::string_view path, const std::vector<std::string>& lines, std::string_view source = "");

// Tests and queries. exists() is false on any error.
bool exists(std::string_view path);
bool isFolder(std::string_view path);
int64_t fileSize(std::string_view path, std::string_view source = "");
// Last-write time as a local date serial (day 0 = 1899-12-30, fraction = time of day);
// 0 when the file does not exist.
double lastWriteTime(std::string_view path);

// A file's size and last-write time to the nanosecond as one text ("<seconds>.<nanoseconds> <size>"):
// two equal texts mean no write came between the two looks, however close together the writes
// fell. "" when the file cannot be read.
std::string fileStampText(std::string_view path);

// Which file lies at a native path: its device and number, with its size and last write. Two equal
// identities mean the same file, unwritten between the two looks; none (false) when nothing is there.
struct FileIdentity {
    uint64_t device = 0, number = 0;
    int64_t size = 0, writtenSeconds = 0, writtenNanoseconds = 0;
    bool present = false;
    explicit operator bool() const { return present; }
    bool operator==(const FileIdentity&) const = default;
};
FileIdentity IdentityOf(const std::string& nativePath);

// Changes. A missing source raises 53 (76 when its folder is missing too).
void deleteFile(std::string_view path, std::string_view source = "");
// Renames or moves a file or folder; an existing target raises 58 (file already exists).
void moveFile(std::string_view from, std::string_view to, std::string_view source = "");
// Up to `count` first bytes of the regular file at `path` (found with resolve()); "" when it is
// missing, unreadable or no regular file, which is never waited on.
std::string ReadFirstBytes(std::string_view path, size_t count);
// Gives the file at `from` the name `to` in one step that never replaces a file: an existing `to`
// raises 58, also when another program makes it at the same moment. A file system without hard links
// gets a plain rename after the check.
void placeNewFile(std::string_view from, std::string_view to, std::string_view source = "");
// A read-only handle on the regular file at `nativePath` (for taking its lock, or for a library that
// reads from a handle); -1 when it cannot be opened or is no regular file. It never waits: a FIFO
// put under the name is refused at once.
int openRegularReadOnly(const std::string& nativePath);
// True when `nativePath` (links followed) names the file open on `fd`: no other program put another
// file under the name, or removed it, since it was opened.
bool NamesOpenFile(int fd, const std::string& nativePath);
// True when another handle (of this or another program) holds an exclusive lock on the file at
// `nativePath`; false when it is free or missing.
bool lockedByAnother(const std::string& nativePath);
// The program holding a lock on the file at `nativePath`, as "<program name> (process <id>)"; "" when
// no holder can be found (none, or one this system cannot see).
std::string lockHolderOf(const std::string& nativePath);
// The same for the file `file` is of, wherever it lies now (renamed, or under no name).
std::string lockHolderOf(const FileIdentity& file);
// Copies a file; an existing target is replaced unless `overwrite` is false (then 58).
void copyFile(std::string_view from, std::string_view to, bool overwrite = true,
              std::string_view source = "");
// Gives the file at `path` the permission bits and the group of the file at `model`, or the bits
// `modeWhenNoModel` (not narrowed by the process's umask) when no file is at `model`. Used before a
// new file is renamed over a shared one, so the users who could write the old file still can.
void copyAccess(std::string_view model, std::string_view path, unsigned modeWhenNoModel,
                std::string_view source = "");
// Creates the folder and any missing parents; an existing folder is fine.
void createFolder(std::string_view path, std::string_view source = "");
// Removes an empty folder.
void removeFolder(std::string_view path, std::string_view source = "");

// Creates a new empty file with a unique name "<prefix><random>.tmp" in `folder` and returns its
// native path.
std::string tempFileName(std::string_view folder, std::string_view prefix = "jx",
                         std::string_view source = "");

// Forces the folder's entries (names just created, renamed or removed) to disk; a folder that cannot
// be synced is left as it is.
void flushFolder(std::string_view folder);

// Test hook over every change of file contents or names the file layer makes: each write, flush,
// rename and delete is one step (a copy is one write of its target). The hook is called before the step with
// the native path it works on (the source of a rename); a non-zero answer makes the step fail with that errno
// value, so a test can fail any step k, or end the process there. An empty hook removes it.
enum class FileStep { Write, Flush, Rename, Delete };
using FileStepHook = std::function<int(FileStep step, const std::string& nativePath)>;
void SetFileStepHookForTesting(FileStepHook hook);

// Test hook: while set to a non-zero errno value (ENOSPC, EIO, ...), every write of file data fails
// with that error, as a full disk or a failing device would. 0 clears it.
void SetWriteFaultForTesting(int errnoValue);
// Test hook: after `writesBefore` more writes succeed, the next one fails with that errno value;
// the writes after it succeed again, so that what a failed step undoes can be checked.
void FailOneWriteForTesting(int errnoValue, int writesBefore = 0);

}  // namespace files
