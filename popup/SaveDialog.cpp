/*
 * Passes the caller's settings to the system's save dialog and splits the chosen path into folder
 * and name.
 */
#include "popup/SaveDialog.h"

#include "platform/fs/Path.h"
#include "platform/trace/Trace.h"
#include "platform/ui/Ui.h"

namespace popup {

SaveDialogResult ShowSave(uint64_t owner, const std::string& defaultName, const std::string& title,
                          const std::string& initialFolder, const std::string& filter,
                          const std::string& defaultExtension, bool centreOnOwner) {
    trace::DebugPrint("mComdlg", "ShowSave", "");
    ui::FileDialogRequest request;
    request.title = title;
    request.filter = filter;
    request.initialDir = initialFolder;
    request.fileName = defaultName;
    request.defaultExt = defaultExtension;
    request.mustExist = false;
    request.owner = owner;
    request.centreOnOwner = centreOnOwner;
    SaveDialogResult result;
    const std::optional<std::string> chosen = ui::GetSaveFileName(request);
    // Cancelling and an empty name both return the untouched defaults, with Cancelled still true.
    if (!chosen || chosen->empty()) return result;
    result.Folder = files::FolderOf(*chosen);
    result.FileNames = {std::string(), files::FileNameOf(*chosen)};
    result.FileCount = 1;
    result.Cancelled = false;
    return result;
}

}  // namespace popup
