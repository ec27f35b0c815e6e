#pragma once
// The file at a path under an exclusive lock (flock) against every other holder of such a lock on
// it: the writers of a shared text file (AppendToSharedFile, an export of it) take it for each write
// or run, so that they go one after the other. The lock is on the file that lies under the name once it
// is had: a holder that put a new file in its place meanwhile leaves the waiter the new file.
// A holder that appends a run of writes notes its run first; a run whose holder ended before it
// ended the run (a killed program) is cut off again by the next holder, before it does anything.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/fs/File.h"

namespace files {

class LockedFile {
public:
    // Waits for the lock on the file at `path`, made empty when missing, and takes back a noted run
    // left there. Raises the file layer's errors when it cannot be opened for writing (a missing
    // folder, a file that may not be written).
    static LockedFile Hold(std::string_view path, std::string_view source = "");

    LockedFile() = default;
    LockedFile(LockedFile&& other) noexcept;
    LockedFile& operator=(LockedFile&& other) noexcept;
    LockedFile(const LockedFile&) = delete;
    LockedFile& operator=(const LockedFile&) = delete;
    ~LockedFile();

    bool IsHeld() const { return fd_ >= 0; }
    const std::string& Path() const { return path_; }
    // Whether no file was there: Hold made it.
    bool Made() const { return made_; }
    // Whether the name still leads to the file held.
    bool StillNamed() const;

    int64_t Size() const;
    std::string ReadAt(int64_t offset, size_t length) const;
    // Adds the bytes at the end of the file, in one append as every writer of it does.
    void Append(std::string_view bytes);
    // Cuts the file to `size` bytes.
    void CutTo(int64_t size);
    // Forces the file's data to the disk.
    void Flush();
    // Removes the name while it still leads to the file held; never raises.
    void RemoveName();
    // The same for a file that holds nothing.
    void RemoveNameWhenEmpty();
    // Notes that a run of appends begins at the file's present end: until EndNotedRun, a later
    // holder cuts the file back there, and removes a file Hold made that is empty then. Raises
    // when the note cannot be written.
    void BeginNotedRun();
    // Notes only that Hold made the file, for a holder that puts another file in its place: until
    // EndNotedRun, a later holder removes it while it is empty.
    void NoteMadeFile();
    // The run ended: what it appended stays. Never raises; does nothing once the lock is let go.
    void EndNotedRun();

    // Lets the lock go.
    void Release();

private:
    [[noreturn]] void Raise(int errnoValue) const;
    void WriteNote(int64_t start);
    // True when the file is gone with the run taken back: Hold looks again.
    bool TakeBackLeftRun();
    std::string NotePath() const;

    int fd_ = -1;
    std::string path_, source_;
    bool made_ = false;
};

// Adds bytes at the end of a shared text file (a transaction file, which an export may be writing)
// under its lock, in one append, creating the file when missing; a run a holder left unfinished is
// taken back first. A failed append of a file it made leaves no file.
void AppendToSharedFile(std::string_view path, std::string_view bytes, std::string_view source = "");

// The first `length` bytes of the shared text file at `path`, read under a shared lock of it, so
// that no holder's write is seen half done: the reader waits for the holder of the lock (an append,
// an export's run) to let go. `whole` says whether that was all of the file. Empty with `whole` set
// when no file is there. Raises 75 for what is no regular file (never waiting on a FIFO or a device),
// and the file layer's errors.
std::string ReadHeadOfSharedFile(std::string_view path, size_t length, bool& whole,
                                 std::string_view source = "");

}  // namespace files
