/*
 * Splits a dialog's full paths into a folder and 1-based names, and joins that folder with the
 * first name again.
 */
#include "platform/ui/FileDialogResult.h"

#include "platform/fs/Path.h"

namespace ui {
namespace {

bool EndsWithSeparator(const std::string& folder) {
    return !folder.empty() && (folder.back() == '\\' || folder.back() == '/');
}

}  // namespace

FileDialogResult ResultOfChosenPaths(const std::vector<std::string>& paths, SeveralNamesFolder folderForm) {
    FileDialogResult result;
    if (paths.empty()) return result;
    // Only the first path decides the folder; the names of the others are taken without comparing
    // folders.
    result.Path = files::FolderOf(paths.front());
    // The root folder keeps its separator: without it, it would name no folder at all.
    if (paths.size() > 1 && folderForm == SeveralNamesFolder::WithoutSeparator && result.Path.size() > 1 &&
        EndsWithSeparator(result.Path))
        result.Path.pop_back();
    // Two paths give three entries but a Count of 2, so File(1) is the first name.
    result.FileNames.emplace_back();
    for (const std::string& path : paths) result.FileNames.push_back(files::FileNameOf(path));
    result.Count = static_cast<int32_t>(paths.size());
    result.Cancelled = false;
    return result;
}

std::string FirstChosenPath(const FileDialogResult& result) {
    if (result.Cancelled || result.Count < 1) return {};
    if (EndsWithSeparator(result.Path) || result.Path.empty()) return result.Path + result.File(1);
    // "C:\a" is joined with a backslash, "/tmp/a" with a slash, as is a bare name without
    // separators.
    const bool backslash = result.Path.find('\\') != std::string::npos;
    return result.Path + (backslash ? '\\' : '/') + result.File(1);
}

}  // namespace ui
