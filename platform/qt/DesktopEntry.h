#pragma once
// A desktop launcher: a freedesktop desktop entry "<folder>/<name>.desktop" that starts a program
// with its arguments in a working folder.
#include <string>
#include <vector>

namespace jxqt {

// Every text is the system's own (Windows-1252); the entry and its file name are written in UTF-8.
struct DesktopEntry {
    std::string name;  // the entry's file name and its title
    std::string program;
    std::vector<std::string> arguments;
    std::string workingFolder;  // a system path; the entry holds this machine's path for it
    std::string icon = {};      // an icon theme name, or the absolute path of an image; none when empty
    std::string comment = {};   // left out when empty or the same as the title
};

// The entry's text in UTF-8. Exec holds the program and each argument quoted by the entry rules,
// so no shell ever reads it.
std::string DesktopEntryText(const DesktopEntry& entry);
// Writes the entry into `folder` and makes it executable. A name that would lead out of the folder
// ("/", "\", a control character, "." or "..") or is empty writes nothing. False on any failure.
bool WriteDesktopEntry(const std::string& folder, const DesktopEntry& entry);

}  // namespace jxqt
