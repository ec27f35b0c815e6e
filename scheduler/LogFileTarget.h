#pragma once
// The scheduler's log file is a file a user names for its output: it takes the rule of every such
// file (none of an application's files nor of the system's, no FIFO, no folder, of one name), and
// its name is no link, which would carry the lines into whatever file it leads to (a user's).
#include <string>
#include <string_view>

namespace sched {

inline constexpr std::string_view kLogFileKey = "Log file";

// Raises (error 75, naming the file and what it is, nothing opened) when the log may not be
// written at `path`.
void RefuseLogFile(const std::string& path);

}  // namespace sched
