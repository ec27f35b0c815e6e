#pragma once
// The folder texts the product file's tokens stand for, computed once at start-up.
#include <string>
#include <string_view>

namespace support {

struct VersionFolders {
    std::string system;   // %WINSYS%
    std::string dao;      // %DAO%
    std::string appPath;  // %APPPATH%

    // From the platform: the folder of global files, the folder set for drive C and the running
    // program's folder.
    static VersionFolders FromPlatform();
};

// The text up to its first NUL; the whole text when it holds none.
std::string CutAtNul(std::string_view text);
// The folder of the running program.
std::string RunningProgramFolder();

}  // namespace support
