#pragma once
// The dialog's memory in the settings store: one recent-file list per kind of file (at most 20
// names), the home directory and the details switch. Nothing here reports a store failure: reads
// give the defaults, writes are dropped.
#include <string>
#include <string_view>

#include "dialogs/RecentFiles.h"

namespace jxdlg {

inline constexpr int kMaxRecentFiles = 20;
// Holds the window's placement (Left, Top, Width, Height, WindowState) and HomeDir and Details.
inline constexpr std::string_view kDialogKey = "HKEY_LOCAL_MACHINE\\Software\\Tarvenic\\Products\\JxDlg";

// The recent-file key of a kind (`flags`): 1 data files, 2 popup files, anything else templates.
std::string RecentFilesKey(int flags);

// Refills the list from the key of the kind: values "1", "2", ... up to the first gap.
void ReadRecentFiles(RecentFiles& list, int flags);
// Removes repeated names, deletes the stored values, keeps the first 20 entries (in memory too)
// and stores them as values "1" to "n". The key is created when missing.
void WriteRecentFiles(RecentFiles& list, int flags);
// Removes repeated names and entries beyond 20, and deletes the numbered values of the kind's key.
void DeleteRecentFiles(RecentFiles& list, int flags);
void RemoveDuplicateFiles(RecentFiles& list);

std::string ReadHomeDir();
void WriteHomeDir(const std::string& folder);
// "1" or any other non-zero number and "True" are on; a missing or unreadable value is off.
bool ReadDetails();
void WriteDetails(bool details);

}  // namespace jxdlg
