#pragma once
// What every fuzz target shares: a private folder for the files it feeds to a reader, the
// settings folders pointed into it, and the seed inputs each target makes with the writers.
#include <string>
#include <string_view>
#include <vector>

namespace jxfuzz {

// Defined by each target: valid inputs made by the project's own writers, and one run of the
// reader on any bytes. An exception the reader raises is its answer to bad input.
std::vector<std::string> Seeds();
void Feed(std::string_view bytes);

// This process's folder (made once, with the system, program and settings-store paths in it).
const std::string& Folder();
// A path in that folder.
std::string InFolder(std::string_view name);
// Writes the bytes, replacing any file of that name.
void Put(std::string_view name, std::string_view bytes);

// Inputs that name files by absolute paths spell this process's folder so, so that a kept input names
// the folder of whichever process runs it.
inline constexpr std::string_view kFolderToken = "%FUZZ%";
// The token spelled out as this process's folder, and back.
std::string WithFolder(std::string_view input);
std::string WithToken(std::string_view text);
// True when `path` lies inside `folder` (an absolute path) both as written and as the file layer
// reads it (backslashes for separators, drive letters mapped, cut at a NUL byte): a relative path
// lies in the current folder, never in the fuzz folder.
bool Inside(std::string_view path, std::string_view folder);

}  // namespace jxfuzz
