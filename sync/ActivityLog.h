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
// The log file takes the output rule at each entry (no link, FIFO, folder, nor a file of an
// application or of the system): an entry refused or not written is lost there only, which the
// window's log tells; the program goes on.
void WriteLog(std::string_view text);

}  // namespace jxsync
