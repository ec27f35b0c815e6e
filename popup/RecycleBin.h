#pragma once
// Sending files to the desktop's trash (the freedesktop.org layout: $XDG_DATA_HOME/Trash/files
// with a .trashinfo for each file in Trash/info), so a user can get them back.
#include <optional>
#include <string>
#include <vector>

namespace popup {

// Where each file went, in order; nullopt when any could not go (then none went). Never raises.
std::optional<std::vector<std::string>> RecycleFiles(const std::vector<std::string>& paths);
// True when every file went to the trash.
bool RecycleFilesOk(const std::vector<std::string>& paths);
// Brings a recycled file back to its old place and drops its .trashinfo; raises the file error.
void RestoreRecycled(const std::string& trashedPath, const std::string& originalPath);

}  // namespace popup
