#pragma once
// The start-with-the-desktop entry: the value "JXScheduler" under the Run key, and, so that it
// works here, a freedesktop autostart entry that follows it.
#include <string>

namespace sched::qt {

bool RunValueExists();
// The running program's path, quoted, under the Run key, and the autostart entry.
void WriteRunValue(const std::string& programPath);
void DeleteRunValue();
// Writes when wanted and missing, deletes when not wanted and present; an existing value is never
// rewritten.
void setWindowsStartup(bool wanted, const std::string& programPath);
// $XDG_CONFIG_HOME/autostart (else ~/.config/autostart).
std::string AutostartFolder();

}  // namespace sched::qt
