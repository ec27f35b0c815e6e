#pragma once
// Paths as the system writes them ("C:\Apps\Line1.JXT", "data\line1.jxd", "\\server\share\x")
// turned into paths of this machine, and found on disk whatever their letter case.
//
// Rules:
// - "\" and "/" both separate components.
// - A leading "/" or "\" is this machine's root (paths from the environment and tests stay as they are).
// - "C:\x" (and "C:x") lies in the folder set for drive C, "\\server\share\x" in the folder set for the
//   pseudo drive "UNC" (server and share become folders); both default to "/".
// - Anything else is relative to the working folder.
// - Names are bytes (Windows-1252 as the system holds them); letter case is folded for ASCII and the
//   Windows-1252 letters.
#include <string>
#include <string_view>
#include <vector>

namespace files {

bool IsSeparator(char c);
// A leading separator, a drive letter with colon, or a network path.
bool IsAbsolute(std::string_view path);
// Begins with two separators ("\\server\share").
bool IsNetworkPath(std::string_view path);

// Letter case folding used for every name comparison of the file layer and the settings store.
char FoldCase(char c);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);
bool StartsWithIgnoreCase(std::string_view text, std::string_view prefix);

// The path of this machine for a system path: separators made "/", repeated separators collapsed,
// drive letters and network paths mapped to their folders. Letter case is kept (see resolve()).
std::string NativePath(std::string_view path);

// The existing file or folder whose components match `path` ignoring letter case, component by
// component, an exact match first. Components from the first one that matches nothing on are kept
// as the caller spelled them, so a file created through the result keeps the caller's spelling inside
// the existing folders. Returns a native path; never fails.
std::string resolve(std::string_view path);

// `*` (any run) and `?` (one character) ignoring letter case; as on the system's file API a pattern
// ending in ".*" also matches a name without an extension ("*.*" matches every name).
bool MatchesPattern(std::string_view name, std::string_view pattern);

enum class EntryKind { Files, Folders, Both };
// Names (not paths) of the entries of the folder of `pattern` whose names match its last component,
// sorted ignoring letter case. "C:\apps\*.jxt" lists "line1.JXT" and "Line2.jxt". The folder is
// found with resolve(); a missing folder lists nothing. "." and ".." are never listed.
std::vector<std::string> FindFiles(std::string_view pattern, EntryKind kind = EntryKind::Files);

// The folder (with its trailing separator) and the last name of a system path (either separator).
// FolderOf("C:\app\a.jxt") is "C:\app\", FileNameOf it "a.jxt"; a path without separator has folder "".
std::string FolderOf(std::string_view path);
std::string FileNameOf(std::string_view path);
// The last name without its extension, and the extension: the text after the name's last "." (a
// "." in a folder does not count). BaseNameOf("C:\a.d\b.c.jxt") is "b.c", ExtensionOf it "jxt";
// a name without "." is all base name, with extension "".
std::string BaseNameOf(std::string_view path);
std::string ExtensionOf(std::string_view path);
// The path with the extension of its last name, and that name's last ".", removed.
std::string WithoutExtension(std::string_view path);

// The folder of a native path, for the system calls: "." for a bare name, "/" for a name at the root.
std::string NativeFolderOf(std::string_view nativePath);

// A name kept relative in a template made full: "" stays ""; a name holding ":" or "\\" anywhere,
// or beginning with "/" (a path of this machine), stays as it is; any other name gets `folder`
// (ending in a separator) in front.
std::string MakeFullPath(std::string_view name, std::string_view folder);
// The inverse when writing a template: a name beginning with `folder` (ignoring case) loses it.
std::string StripFolder(std::string_view name, std::string_view folder);
// The folder with a separator at its end: "\" when it holds only backslashes, else "/"; "" stays "".
std::string WithTrailingSeparator(std::string_view folder);

}  // namespace files
