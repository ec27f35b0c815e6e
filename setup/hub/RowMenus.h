#pragma once
// The right-click menus of the hub's list: which menu a row gets with which captions, and the
// actions that need no dialog of their own (deleting a directory list, a launcher entry).
#include <string>
#include <string_view>

namespace jxsetup {

enum class MenuKind { None, List, Dir };

struct RowMenu {
    MenuKind kind = MenuKind::None;
    std::string renameCaption;
    std::string clearCaption;
    std::string deleteCaption;
    bool clearEnabled = false;
    bool shortcutShown = false;
};

// `rowText` and `firstRowText` are the first column of the clicked row and of row 1; the record
// count comes from a new engine object for this click.
RowMenu MenuForRow(int section, const std::string& rowText, const std::string& firstRowText,
                   const std::string& projectFolder, const std::string& fileName);

// The viewer in the running program's folder, found ignoring case.
std::string ViewerPath(const std::string& programFolder);

// Asks, then sends the list to the trash; true when it went.
bool DeleteDirFile(const std::string& projectFolder, const std::string& fileName);

// Adds the row to the launcher's list `listFile` and tells the user; a failure is named instead.
void AddToLauncher(const std::string& listFile, const std::string& viewer, const std::string& title,
                   const std::string& projectFolder, const std::string& fileName, bool dirFile);

}  // namespace jxsetup
