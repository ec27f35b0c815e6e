#pragma once
// The save-file dialog of the popup editor and the export: the operating system's dialog through
// the ui hooks, opened centred over its owner or the screen.
#include <cstdint>
#include <string>
#include <vector>

namespace popup {

struct SaveDialogResult {
    int16_t FileCount = 0;
    // Entry 1 the chosen name without its folder (entry 0 unused); empty on cancel.
    std::vector<std::string> FileNames;
    // The chosen folder ending in its separator; empty on cancel.
    std::string Folder;
    bool Cancelled = true;
};

// `owner`: the owner window's native id (0 none); `filter`: "Description|pattern|..." pairs.
SaveDialogResult ShowSave(uint64_t owner, const std::string& defaultName, const std::string& title,
                          const std::string& initialFolder, const std::string& filter,
                          const std::string& defaultExtension, bool centreOnOwner);

}  // namespace popup
