#pragma once
// The add-record program's command line: "AppFilename,Parm1,Parm2,...".
#include <string>
#include <string_view>
#include <vector>

namespace jxadd {

struct CommandLine {
    std::string appFilename;
    std::vector<std::string> parms;
};

// Splits at every "," (no quoting); each piece is trimmed and loses one pair of surrounding quotes.
// The parameters come in the code page of the stored files (Windows-1252): a UTF-8 piece is
// converted, any other is in it already. The file name stays the bytes given, as file names are.
// An empty line gives an empty file name and no parameters.
CommandLine ParseCommandLine(std::string_view text);

inline constexpr const char* kProgramName = "JXAdd";
inline constexpr const char* kUsageMessage =
    "Error - No Application Filename Specified.\r\n\r\nFormat:  JXAdd AppFilename,Parm1,Parm2,...";

}  // namespace jxadd
