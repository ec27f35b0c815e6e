#pragma once
// The open and save dialogs as the editor asks for them: one folder and its chosen names.
#include <cstdint>
#include <string>
#include <vector>

namespace jxappl {

struct FileDialogResult {
    int16_t FileCount = 0;
    std::vector<std::string> FileNames;  // 1-based: entry 0 stays empty
    std::string Folder;                  // ends with the path's separator; "" when cancelled
    bool Cancelled = true;
};

// Several names of one folder may be chosen; it starts with the name chosen in the previous dialog.
FileDialogResult ShowOpen(uint64_t owner, const std::string& title, const std::string& initialFolder,
                          const std::string& filter, const std::string& defaultExt, bool centerOnOwner);
FileDialogResult ShowSave(uint64_t owner, const std::string& offeredName, const std::string& title,
                          const std::string& initialFolder, const std::string& filter,
                          const std::string& defaultExt);

}  // namespace jxappl
