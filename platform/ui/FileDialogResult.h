#pragma once
// What an open or save dialog answered, as the programs hand it on: the folder and the names
// chosen in it, or a cancel.
#include <cstdint>
#include <string>
#include <vector>

namespace ui {

struct FileDialogResult {
    int32_t Count = 0;
    std::vector<std::string> FileNames;  // 1-based: entry 0 stays empty
    // One name: the folder with its separator at the end. Several: as the caller's form asks.
    std::string Path;
    bool Cancelled = true;

    const std::string& File(int32_t index) const { return FileNames.at(static_cast<size_t>(index)); }
};

// How the folder of several chosen names ends.
enum class SeveralNamesFolder { WithoutSeparator, WithSeparator };

// The result of the paths a dialog answered (none: a cancel). The paths share one folder.
FileDialogResult ResultOfChosenPaths(const std::vector<std::string>& paths, SeveralNamesFolder folderForm);

// The folder joined with the first chosen name, with the folder's own separator between where it
// has none at its end; "" when cancelled.
std::string FirstChosenPath(const FileDialogResult& result);

}  // namespace ui
