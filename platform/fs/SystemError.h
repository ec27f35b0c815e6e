#pragma once
// The file layer's system calls on open files, and how their failures become the system's error
// numbers.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/fs/File.h"

namespace files {

// ENOENT is 53 (file not found) when the folder of `nativePath` exists and 76 (path not found)
// when it does not.
int32_t ErrorNumberFor(int errnoValue, std::string_view nativePath);
[[noreturn]] void RaiseErrno(int errnoValue, std::string_view nativePath, std::string_view source);
[[noreturn]] void Raise(int32_t number, std::string_view source);

// The permission bits of a new file under the process's umask.
unsigned ModeForNewFile();

// The fault a test installed for this write (0 when none); called once per write.
int WriteFaultForTesting();
// The fault a test installed for this step (0 when none): for a write the write faults above first,
// then the step hook of File.h.
int StepFaultForTesting(FileStep step, const std::string& nativePath);

// The calls below work on an open descriptor, again whenever a signal interrupts them, and return
// 0 or the errno of their failure.
// Reads up to `length` bytes at `offset` into `buffer`; `done` says how many came (fewer only at the
// end of the file).
int ReadFullyAt(int fd, int64_t offset, char* buffer, size_t length, size_t& done);
// Cuts the file to `size` bytes (or makes it that long).
int CutFileTo(int fd, int64_t size);
// Syncs the file at `nativePath` to its disk, after the fault a test installed for this flush.
// Devices and pipes cannot be synced; that is no failure of the data written.
int SyncFile(int fd, const std::string& nativePath);
// Writes all of `bytes` at the file's end (a descriptor opened with O_APPEND) or its position; a
// write that takes nothing is a full disk (ENOSPC).
int WriteFully(int fd, std::string_view bytes);

// Opens `nativePath` with `flags` (O_CLOEXEC and O_NONBLOCK added, so that a FIFO or a device never
// holds the program) and keeps the descriptor only when it is of a regular file. Raises the file
// layer's error, or 75 with NotAFileText for what is no regular file.
int OpenRegular(const std::string& nativePath, int flags, std::string_view source, unsigned mode = 0666);
// Closes `fd` and raises 75 with NotAFileText when it is open on no regular file.
void KeepOnlyRegular(int fd, const std::string& nativePath, std::string_view source);

}  // namespace files
