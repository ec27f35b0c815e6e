#pragma once
// The product label of the progress window shown while a view is read or a selection is saved (the
// current progress of platform/ui/Progress.h, with a status text of up to two lines), and the file
// helpers of the import and the save.
#include <string>

namespace jxselect {

inline constexpr const char* kProductLabel = "JX 5";

// Copies over an existing destination; false when the copy failed. Never raises.
bool CopyFile(const std::string& source, const std::string& destination);
// True when no file can be created and deleted in the folder (or the path is empty).
bool FolerReadOnly(const std::string& path);

}  // namespace jxselect
