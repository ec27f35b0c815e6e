/*
 * Fills one kind of request for both dialogs and turns the paths they return into a folder and a
 * list of names. ShowOpen passes on a list of paths and ShowSave at most one, and both build their
 * result in ResultOf. A dialog that returns no value leaves as a default FileDialogResult, whose
 * Cancelled is true. FirstChosen puts folder and name together again, so it has to cope with a
 * folder in either of the forms ResultOf produces.
 */
#include "merge/window/FileDialogs.h"

#include "merge/window/MergePaths.h"
#include "platform/fs/Path.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Error.h"

namespace jxmerge {
namespace {

constexpr size_t kMostNames = 200;
constexpr int kIndexError = 9;

ui::FileDialogRequest RequestOf(uint64_t owner, const std::string& fileName, const std::string& title,
                                const std::string& folder, const std::string& filter,
                                const std::string& extension, bool centerOnOwner) {
    ui::FileDialogRequest request;
    request.owner = owner;
    request.fileName = fileName;
    request.title = title;
    request.initialDir = folder;
    request.filter = filter;
    request.defaultExt = extension;
    request.centreOnOwner = centerOnOwner;
    request.mustExist = false;
    return request;
}

std::string NameOf(const std::string& path) {
    return files::FileNameOf(path);
}

FileDialogResult ResultOf(const std::vector<std::string>& paths) {
    FileDialogResult result;
    // An empty list keeps the defaults and so counts as a cancel.
    if (paths.empty()) return result;
    // 200 paths pass and 201 raise the error; the bound also keeps the size well within the
    // int16_t of Count.
    if (paths.size() > kMostNames) throw vb::Error(kIndexError);
    // Only the first path supplies the folder, so the paths must share one. "/a/b.txt" alone gives
    // "/a/", two paths from there give "/a", and a lone "/" keeps its separator because its size
    // is 1.
    result.Path = FolderOf(paths.front());
    // Several names come with their folder as the dialog gives it, without the separator.
    if (paths.size() > 1 && result.Path.size() > 1) result.Path.pop_back();
    // This filler puts the first name at index 1, where FirstChosen reads it.
    result.FileNames.emplace_back();
    for (const std::string& path : paths) result.FileNames.push_back(NameOf(path));
    result.Count = static_cast<int16_t>(paths.size());
    result.Cancelled = false;
    return result;
}

}  // namespace

FileDialogResult ShowOpen(uint64_t Owner, const std::string& FileName, const std::string& Title,
                          const std::string& InitialFolder, const std::string& Filter,
                          const std::string& DefaultExtension, bool CenterOnOwner) {
    const std::optional<std::vector<std::string>> paths = ui::GetOpenFileNames(
        RequestOf(Owner, FileName, Title, InitialFolder, Filter, DefaultExtension, CenterOnOwner));
    return paths ? ResultOf(*paths) : FileDialogResult{};
}

FileDialogResult ShowSave(uint64_t Owner, const std::string& FileName, const std::string& Title,
                          const std::string& InitialFolder, const std::string& Filter,
                          const std::string& DefaultExtension, bool CenterOnOwner) {
    ui::FileDialogRequest request =
        RequestOf(Owner, FileName, Title, InitialFolder, Filter, DefaultExtension, CenterOnOwner);
    // Set here because RequestOf serves both dialogs and leaves this field alone.
    request.overwritePrompt = true;
    const std::optional<std::string> path = ui::GetSaveFileName(request);
    // An empty path is treated like a cancel and does not become a result with an empty name.
    return path && !path->empty() ? ResultOf({*path}) : FileDialogResult{};
}

std::string FirstChosen(const FileDialogResult& result) {
    // Returning early keeps at(1) from throwing std::out_of_range on a default result, whose name
    // list is empty.
    if (result.Cancelled || result.Count < 1) return "";
    const bool separated = !result.Path.empty() && (result.Path.back() == '\\' || result.Path.back() == '/');
    return result.Path + (separated ? "" : "/") + result.FileNames.at(1);
}

}  // namespace jxmerge
