#pragma once
// The files of applications' sets for tests of writers that must never touch them: every kind a set
// has, written with bytes of their own, and every file below a folder with its bytes, to compare
// before and after a run.
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "testing/TempFolder.h"

namespace jxtest {

// Template, data file, index, attribute file, counter, views directory, a view file, add note,
// exchange journal, lock file of a set being made and script.
inline const std::vector<std::string> kEveryMemberExtension = {".jxt", ".jxd", ".jxi", ".jxa", ".jxn", ".yvm",
                                                               ".V1",  ".jxp", ".jxj", ".jxk", ".jxx"};

// Writes every member of the set at `base` (relative to the folder) with bytes naming the file.
inline void WriteEveryMember(const TempFolder& temp, const std::string& base) {
    for (const std::string& extension : kEveryMemberExtension)
        temp.Write(base + extension, "the bytes of " + base + extension + "\r\n" + std::string(200, '#'));
}

// Every file below `folder` by its path relative to it: its last-write time and its bytes (a link
// as the path it points to).
inline std::map<std::string, std::string> FilesBelow(const std::filesystem::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        const std::string name = std::filesystem::relative(entry.path(), folder).string();
        if (entry.is_symlink()) {
            files[name] = "link to " + std::filesystem::read_symlink(entry.path()).string();
        } else if (entry.is_regular_file()) {
            std::ifstream in(entry.path(), std::ios::binary);
            std::stringstream bytes;
            bytes << in.rdbuf();
            files[name] =
                std::to_string(entry.last_write_time().time_since_epoch().count()) + " " + bytes.str();
        }
    }
    return files;
}

// The names of the files that came, went or changed between two looks of FilesBelow.
inline std::vector<std::string> ChangedFiles(const std::map<std::string, std::string>& before,
                                             const std::map<std::string, std::string>& after) {
    std::vector<std::string> changed;
    for (const auto& [name, bytes] : before) {
        const auto now = after.find(name);
        if (now == after.end() || now->second != bytes) changed.push_back(name);
    }
    for (const auto& [name, bytes] : after)
        if (!before.contains(name)) changed.push_back(name);
    return changed;
}

}  // namespace jxtest
