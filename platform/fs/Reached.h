#pragma once
// What a name reaches: the file at the end of its links (the name itself or any folder on the way a
// link), told by its device and number, and what kind of file that is. Writers and readers of named
// files decide by it, never by how the name is spelled: another letter case, a hard link or a link
// names the same file.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/fs/File.h"

namespace files {

enum class FileKind { Missing, Regular, Folder, Fifo, Device, Other };

// The kind of a file by its mode bits (st_mode).
FileKind KindOfMode(unsigned mode);
// The kind of what `path` (found with resolve()) reaches, links followed.
FileKind KindReached(std::string_view path);
// "a folder", "a FIFO", "a device", "a socket or other special file"; "" for a regular or missing file.
std::string_view KindText(FileKind kind);

// The file `path` reaches (found with resolve(), links followed); none when nothing is there.
FileIdentity Reached(std::string_view path);
// The same file (device and number), both present; sizes and times may differ.
bool SameFile(const FileIdentity& a, const FileIdentity& b);
// True when the two names reach one file: the same file (device and number) when one is there, so
// that two names that differ only in letter case are two files when both exist; when neither is, the
// same real path (RealPathOf) in any letter case, as the first made is found by either name.
bool SameFileReached(std::string_view a, std::string_view b);
// How many names (hard links) the file `path` reaches has; 0 when nothing is there.
int64_t NamesOfFile(std::string_view path);
// True when the name itself is a symbolic link (its folders are not looked at).
bool IsLink(std::string_view path);

// The native path of what `path` reaches with every link resolved (in its folders and the name
// itself); for a missing file, the folder's links resolved and the name kept. A link that goes round
// in circles is left where it stands.
std::string RealPathOf(std::string_view path);

// The message for a name that reaches something that is no regular file:
// "<path> is a FIFO, not a file: nothing is read from it or written to it".
std::string NotAFileText(std::string_view path, FileKind kind);
// Raises 75 with that message when `path` reaches something that is no regular file; a missing
// file passes (a writer makes it new). Nothing is opened, so nothing blocks.
void RefuseUnlessRegularOrMissing(std::string_view path, std::string_view source = "");

}  // namespace files
