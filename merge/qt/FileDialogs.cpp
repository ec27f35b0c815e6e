/*
 * Shows the open and save dialogs and turns the chosen paths into a FileDialogResult. Both build
 * their request with RequestOf and pass what was chosen through ResultOf; a cancel skips ResultOf
 * and gives a default-constructed result.
 */
#include "merge/qt/FileDialogs.h"

#include "platform/ui/Ui.h"
#include "platform/vb/Error.h"

namespace jxmerge::qt {
namespace {

constexpr size_t kMostNames = 200;
constexpr int kIndexError = 9;

// Holds the settings both dialogs share; what only one of them needs is set by that caller
// afterwards.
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
    // A name that does not exist yet can be returned, so callers can't take the file's existence
    // for granted.
    request.mustExist = false;
    return request;
}

FileDialogResult ResultOf(const std::vector<std::string>& paths) {
    // Exactly 200 names still pass; 201 raise the error before any result is built.
    if (paths.size() > kMostNames) throw vb::Error(kIndexError);
    return ui::ResultOfChosenPaths(paths, ui::SeveralNamesFolder::WithoutSeparator);
}

}  // namespace

FileDialogResult ShowOpen(uint64_t Owner, const std::string& FileName, const std::string& Title,
                          const std::string& InitialFolder, const std::string& Filter,
                          const std::string& DefaultExtension, bool CenterOnOwner) {
    const std::optional<std::vector<std::string>> paths = ui::GetOpenFileNames(
        RequestOf(Owner, FileName, Title, InitialFolder, Filter, DefaultExtension, CenterOnOwner));
    // No value means the dialog was cancelled, which is not an error.
    return paths ? ResultOf(*paths) : FileDialogResult{};
}

FileDialogResult ShowSave(uint64_t Owner, const std::string& FileName, const std::string& Title,
                          const std::string& InitialFolder, const std::string& Filter,
                          const std::string& DefaultExtension, bool CenterOnOwner) {
    ui::FileDialogRequest request =
        RequestOf(Owner, FileName, Title, InitialFolder, Filter, DefaultExtension, CenterOnOwner);
    // Set for saving only, since RequestOf leaves it alone.
    request.overwritePrompt = true;
    const std::optional<std::string> path = ui::GetSaveFileName(request);
    // An empty path counts as a cancel too. A real one goes in as a list of one, so it takes the
    // same route as a single opened name.
    return path && !path->empty() ? ResultOf({*path}) : FileDialogResult{};
}

}  // namespace jxmerge::qt
