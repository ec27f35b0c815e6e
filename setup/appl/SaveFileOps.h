#pragma once
// The file operations of a save before its commit. Each is made of file-layer steps (a copy's write
// and flush, a rename, a delete) that the file layer's one test hook can make fail, so that every
// failure path of a save can be tried in turn.
#include <string>

namespace jxappl::savefiles {

// Copies and forces the copy to disk.
void Copy(const std::string& from, const std::string& to);
// A rename within the folder; an existing target raises.
void Move(const std::string& from, const std::string& to);
// Deletes the file when it exists.
void Delete(const std::string& path);
bool Exists(const std::string& path);

}  // namespace jxappl::savefiles
