#pragma once
// Directory-list files (.DIR), written by the setup hub: a "[DIRECTORY]" section with the tab's
// "CAPTION", then one "[FILE]" section per entry with "TITLE", "FILENAME" (which may be a pattern
// holding "*") and "ACCESS".
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dialogs/RecentFiles.h"

namespace jxdlg {

// One line: a line whose first character after spaces is "[" becomes the section (trimmed) and
// gives an empty key and value; a line holding "=" gives the trimmed texts before and after the
// first "="; any other line gives an empty key and value and leaves the section as it was.
void ParseDirLine(std::string_view line, std::string& section, std::string& key, std::string& value);

struct DirEntry {
    std::string title;
    std::string fileName;
    std::string pathName;
    std::string accessFlags;
};

struct DirListing {
    std::optional<std::string> caption;  // the last "CAPTION" of "[DIRECTORY]"
    std::vector<DirEntry> entries;       // in file order
};

// The listing of a directory-list file; one that cannot be read lists nothing.
DirListing ReadDirListing(const std::string& path);

// Fills `dirFiles` from the listing: a pattern entry adds every file it matches (in name order),
// each titled from its template and with the entry's access text; any other entry is copied.
void ExpandDirListing(const DirListing& listing, RecentFiles& dirFiles);

}  // namespace jxdlg
