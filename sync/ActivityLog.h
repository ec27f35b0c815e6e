#pragma once
// The sync tool's one log writer: each entry goes to the window's activity log and to PocketJXSync.log.
#include <functional>
#include <string>
#include <string_view>

namespace jxsync {

inline constexpr std::string_view kLogFileName = "PocketJXSync.log";

// Where the window shows the entries; nothing is shown until one is set.
void SetLogDisplay(std::function<void(const std::string&)> display);
// The log file: SyncState::LogFilePath, or PocketJXSync.log in the program folder.
std::string LogFileLocation();
// A log file that cannot be written loses the entry there only; the program goes on.
void WriteLog(std::string_view text);

}  // namespace jxsync
