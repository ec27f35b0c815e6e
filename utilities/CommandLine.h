#pragma once
// The program's command line: "EXPORT <procedure file>" runs that export without a window.
#include <string>
#include <vector>

namespace jxutil {

inline constexpr const char* kProgramName = "JXUtilities";
inline constexpr const char* kExportCommand = "EXPORT";

struct CommandLine {
    std::string command;  // the first word, upper-cased
    std::string rest;     // after the first blank, trimmed
};
// The arguments joined by single blanks and trimmed, split at the first blank.
CommandLine ParseCommandLine(const std::vector<std::string>& arguments);

// Runs "EXPORT <file>" and answers the exit status: 0 when no step reported a failure, 1 when one
// did or an error ended the export (shown as a message). Any other command line needs the windows:
// it is reported and gives 2.
int RunCommandLine(const CommandLine& line);

}  // namespace jxutil
