/*
 * Collects the folder texts that replace the tokens in product file paths.
 */
#include "support/VersionFolders.h"

#include <filesystem>

#include "platform/fs/Folders.h"
#include "platform/fs/Path.h"
#include "platform/vb/Strings.h"

namespace support {

std::string CutAtNul(std::string_view text) {
    // Without a NUL, find gives npos and substr takes everything.
    return std::string(text.substr(0, text.find('\0')));
}

std::string RunningProgramFolder() {
    const std::string folder = files::RunningProgramFolder();
    std::error_code error;
    // The error_code overload does not throw; on failure the result is empty.
    return folder.empty() ? std::filesystem::current_path(error).string() : folder;
}

VersionFolders VersionFolders::FromPlatform() {
    VersionFolders folders;
    folders.system = CutAtNul(vb::Trim(files::SystemDirectory()));
    // One trailing separator is dropped, so text following the token can bring its own.
    if (!folders.system.empty() && files::IsSeparator(folders.system.back())) folders.system.pop_back();
    folders.dao =
        files::NativePath(std::string("C:\\Program Files") + "\\Common Files\\Microsoft Shared\\DAO");
    folders.appPath = RunningProgramFolder();
    return folders;
}

}  // namespace support
