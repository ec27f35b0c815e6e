#pragma once
// An application's file set (template, data file, index, attributes) on disk, found without regard
// to letter case.
#include <string>

namespace jxmerge {

// The path without a final ".jxt" (any case).
std::string ApplicationBase(const std::string& path);
// Deletes every file of the set at `path` (a base path or a template path) that exists. Never fails.
void DeleteApplicationFiles(const std::string& path);
// Renames the set at `fromBase` over the set at `toBase`; a target file the new set lacks is
// removed. Views and other files of the target stay. Raises on a failed rename.
void MoveApplicationFiles(const std::string& fromBase, const std::string& toBase);

}  // namespace jxmerge
