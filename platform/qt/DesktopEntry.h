#pragma once
// A desktop launcher: a freedesktop desktop entry "<folder>/<name>.desktop" that starts a program
// with its arguments in a working folder.
#include <string>
#include <vector>

namespace jxqt {

struct DesktopEntry {
    std::string name;  // the entry's file name and its title
    std::string program;
    std::vector<std::string> arguments;
    std::string workingFolder;
};

// The entry's text. Exec holds the program and each argument quoted by the entry rules, so no shell
// ever reads it.
std::string DesktopEntryText(const DesktopEntry& entry);
// Writes the entry into `folder` and makes it executable. A name that would lead out of the folder
// ("/", "\", a control character, "." or "..") or is empty writes nothing. False on any failure.
bool WriteDesktopEntry(const std::string& folder, const DesktopEntry& entry);

}  // namespace jxqt
