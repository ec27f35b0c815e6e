#pragma once
// Sending files (system paths, found in any letter case) to the desktop's trash (the freedesktop.org layout:
// $XDG_DATA_HOME/Trash/files with a .trashinfo for each file in Trash/info), so a user can get them back.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace files {

// Where each file went, in order; nullopt when any could not go (then none went). Never raises.
std::optional<std::vector<std::string>> RecycleFiles(const std::vector<std::string>& paths);
// A copy of the file into the trash, listed under the file's own path, so that the file can be
// replaced in one step afterwards; the file stays. Where the copy went; nullopt when it could not go.
std::optional<std::string> RecycleCopy(const std::string& path);
// A file kept under another name (set aside while its replacement moved in) to the trash, under the
// name and path it had before: `ownPath`. Where it went; nullopt when it could not go (it stays).
std::optional<std::string> RecycleAs(const std::string& path, const std::string& ownPath);
// One file to the trash; deleted outright when the trash does not take it, and that failure raised.
void RecycleFile(std::string_view path, std::string_view source = "");
// True when every file went to the trash.
bool RecycleFilesOk(const std::vector<std::string>& paths);
// Brings a recycled file back to its old place and drops its .trashinfo; raises the file error.
void RestoreRecycled(const std::string& trashedPath, const std::string& originalPath);

}  // namespace files
