#pragma once
// File names and file tests shared by the viewer's commands.
#include <string>

namespace viewer {

// Drops a trailing ".JXT", ".JXD" or ".JXI" (any case); other names are unchanged.
std::string StripAppExtension(const std::string& name);
// Up to and including the last "\" or "/"; "" when there is none.
std::string GetFilePath(const std::string& path);
// A file or a folder, found in any letter case.
bool FileExists(const std::string& path);
// FileExists for a file the command line names: an exchange of its application's files that another
// program runs is waited for, and one a program ended mid-way is finished first, as the open for
// writing that follows would, so that a template waiting under its aside name is found.
bool ApplicationFileExists(const std::string& path);
// The text before its first NUL.
std::string TrimNull(const std::string& text);
// Whether a new file can be made at `path`: made and removed at once. An existing file or a missing
// folder answers False in silence; refused access says so in a message.
bool CanWriteFile(const std::string& path);

}  // namespace viewer
