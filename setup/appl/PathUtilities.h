#pragma once
// Path pieces as the editor takes them apart (system paths; "\\" and "/" both separate), its plain message
// box and reading a file's bytes.
#include <cstddef>
#include <istream>
#include <string>
#include <string_view>

namespace jxappl {

// The file name without folder and without its last extension: "C:\a\report.2024.log" is
// "report.2024"; a name whose only dot comes first gives "".
std::string GetBaseFileName(std::string_view path);
// Up to and including the last "\"; "" when there is none.
std::string GetFilePath(std::string_view path);
// A path that begins with "\\" or "//".
bool IsUNCPath(std::string_view path);
bool IsNetworkPath(std::string_view path);
// No drive is mapped onto a network share here, so there is never a network form.
std::string GetUNCPath(std::string_view path);
// "X:" of a path that begins with a drive letter; the path unchanged otherwise.
std::string GetPathDrive(std::string_view path);
// OK only, no icon.
void ShowMessage(const std::string& title, const std::string& prompt);
// Up to `length` bytes from the stream's position, kept as the file's own single-byte text.
std::string ReadFileString(std::istream& file, std::size_t length);

}  // namespace jxappl
