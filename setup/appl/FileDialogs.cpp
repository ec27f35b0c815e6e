/*
 * Turns the editor's open and save requests into ui::FileDialogRequest and the chosen paths into
 * one folder with its names. Both dialogs share one remembered path: ResultOf stores it, and
 * ShowOpen offers it next time, even after a save. The two name helpers prepare a Save As target:
 * one completes its extension, the other rejects names that belong to temporary sets.
 */
#include "setup/appl/FileDialogs.h"

#include "engine/ApplicationSet.h"
#include "engine/Leftovers.h"
#include "platform/fs/Path.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Error.h"
#include "platform/vb/Strings.h"

namespace jxappl {
namespace {

// The name the previous dialog of either kind returned, offered by the next open dialog.
std::string& LastChosen() {
    static std::string chosen;
    return chosen;
}

FileDialogResult ResultOf(const std::vector<std::string>& paths) {
    FileDialogResult result = ui::ResultOfChosenPaths(paths, ui::SeveralNamesFolder::WithSeparator);
    // With several files chosen the first is remembered; an empty list keeps the earlier one.
    if (!paths.empty()) LastChosen() = paths.front();
    return result;
}

ui::FileDialogRequest RequestOf(uint64_t owner, const std::string& title, const std::string& folder,
                                const std::string& filter, const std::string& defaultExt) {
    ui::FileDialogRequest request;
    request.owner = owner;
    request.title = title;
    request.initialDir = folder;
    request.filter = filter;
    request.defaultExt = defaultExt;
    return request;
}

}  // namespace

std::string WithTemplateExtension(std::string path) {
    constexpr std::string_view kTemplateExtension = ".JXT";
    // The length is tested first because for a shorter name the unsigned subtraction would wrap
    // and substr would throw. line1 becomes line1.JXT, line1.jxt stays as it is, and line1.txt
    // becomes line1.txt.JXT.
    if (path.size() < kTemplateExtension.size() ||
        vb::UCase(path.substr(path.size() - kTemplateExtension.size())) != kTemplateExtension) {
        path += kTemplateExtension;
    }
    return path;
}

FileDialogResult ShowOpen(uint64_t owner, const std::string& title, const std::string& initialFolder,
                          const std::string& filter, const std::string& defaultExt, bool centerOnOwner) {
    ui::FileDialogRequest request = RequestOf(owner, title, initialFolder, filter, defaultExt);
    request.fileName = LastChosen();
    request.centreOnOwner = centerOnOwner;
    // The caller cannot count on the chosen file being there.
    request.mustExist = false;
    std::optional<std::vector<std::string>> paths = ui::GetOpenFileNames(request);
    return paths ? ResultOf(*paths) : FileDialogResult{};
}

FileDialogResult ShowSave(uint64_t owner, const std::string& offeredName, const std::string& title,
                          const std::string& initialFolder, const std::string& filter,
                          const std::string& defaultExt, bool centerOnOwner) {
    ui::FileDialogRequest request = RequestOf(owner, title, initialFolder, filter, defaultExt);
    // The caller's name is offered, not the remembered one, yet the choice still replaces that.
    request.fileName = offeredName;
    request.centreOnOwner = centerOnOwner;
    request.mustExist = false;
    std::optional<std::string> path = ui::GetSaveFileName(request);
    return path ? ResultOf({*path}) : FileDialogResult{};
}

bool TakesApplicationName(const std::string& templatePath) {
    try {
        // Refusal comes as a vb::Error, whose description becomes the message shown.
        jxaccess::RefuseTemporarySetName(jxaccess::ApplicationBaseOf(templatePath),
                                         std::string(kOverwriteTitle));
        return true;
    } catch (const vb::Error& refused) {
        ui::MsgBox(refused.Description(), ui::vbOKOnly | ui::vbExclamation, std::string(kOverwriteTitle));
        return false;
    }
}

}  // namespace jxappl
