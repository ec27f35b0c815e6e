#pragma once
// The .DIR file: a caption and a list of applications, written in one fixed key layout and read
// by the INI reader's rules, with the older comma or TAB line format still accepted.
#include <string>
#include <string_view>
#include <vector>

#include "setup/hub/DirEntries.h"

namespace jxsetup {

inline constexpr std::string_view kReadOnlyText = "R (Read Only)";
inline constexpr std::string_view kReadWriteText = "W (Read/Write)";

// The grid's text for a stored access right: read-only only for exactly "R".
std::string_view AccessText(std::string_view accessRights);
// The stored letter for a grid cell: "R" when it begins with an upper-case R, else "W".
std::string_view AccessLetter(std::string_view accessCell);

struct DirFileContent {
    std::string caption;
    DirEntries entries;
};

// Reads by the INI rules; when they yield no line at all, by the older format with templates
// taken in `folder` (ending in a separator). A missing file gives an empty list.
void ReadDirFile(std::string_view path, std::string_view folder, DirFileContent& content);
// The older format alone: one entry per line of exactly three fields (base, extension, title).
void ParseOldDirFormat(std::string_view path, std::string_view folder, DirEntries& entries);

// One row as the editor's grid holds it: title, access cell, file name.
struct DirRow {
    std::string title;
    std::string access;
    std::string filename;
};

// The file's bytes for a caption and rows in grid order.
std::string DirFileText(std::string_view caption, const std::vector<DirRow>& rows);

}  // namespace jxsetup
