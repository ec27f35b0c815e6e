#pragma once
// The File menu's list of recently opened applications. The open-application dialog keeps the list
// itself (in the registry); the viewer only orders it and numbers the entries.
#include <cstddef>
#include <string>
#include <vector>

namespace viewer {

// Applications a loaded one leaves in the list when it came from a directory list or not.
inline constexpr size_t kRecentKept = 9;

// Drops the first entry equal to `file` (case ignored) and puts `file` first.
void PutRecentFirst(std::vector<std::string>& list, const std::string& file);
// Drops entries from the end while more than `count` are left.
void KeepRecent(std::vector<std::string>& list, size_t count);
// The dialog's recent applications, most recent first.
std::vector<std::string> ReadRecentList();
// "&" i " " file: entry i (from 1) of the File menu.
std::string RecentMenuCaption(size_t i, const std::string& file);

}  // namespace viewer
