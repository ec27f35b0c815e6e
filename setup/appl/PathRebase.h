#pragma once
// File references that follow a template into the folder it is saved to, and the version step of a
// changed record layout.
#include <string>
#include <string_view>

namespace jxappl {

// Path without its leading Folder (compared ignoring case); "" stays "".
std::string RelativePath(std::string_view path, std::string_view folder);
// Folder & Path unless Path names a drive, device, address ("x:") or network share ("\\").
std::string AbsolutePath(std::string_view path, std::string_view folder);
// The reference as it reads from the new folder when it lay in the old one.
std::string RebasePath(std::string_view path, std::string_view oldFolder, std::string_view newFolder);
// Steps of 0.001 that wrap inside the whole version number.
double NextVersion(double version);

}  // namespace jxappl
