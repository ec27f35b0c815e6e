#pragma once
// What the hub's windows share: the listed folder and the rows chosen for an action.
#include <string>

namespace jxsetup {

struct HubState {
    std::string ProjectFolder;  // always ends in a separator
    std::string SelectedFile;   // full path of the set to clear or delete
    std::string RenameFile;     // file name (no folder) of the set to rename
    int currentSection = 0;
    double splitRatio = 0.5;  // never saved: every start begins at the middle
    bool dragging = false;
    bool loading = false;
};

// The folder with exactly one trailing separator.
std::string WithOneSeparator(const std::string& folder);

// False when the folder can't be read or listed (missing, no rights, a drive without a medium).
bool FolderListable(const std::string& folder);

}  // namespace jxsetup
