/*
 * Fills the dialog's settings from the viewer's state, shows it through the installed window hook
 * and stores the answer back.
 */
#include "viewer/shell/OpenDialogHelper.h"

#include "viewer/shell/ViewerState.h"
#include "viewer/shell/WindowHooks.h"

namespace viewer {
namespace {

constexpr const char* kOpenCaption = "Begin - Open Application";

}  // namespace

std::string ShowOpenDialog(ViewerState& viewer, const std::string& fileName) {
    OpenDialogSettings settings;
    settings.flags = 0;
    settings.WindowCaption = kOpenCaption;
    settings.AppTitle = ProgramTitle();
    settings.InitialPath = viewer.defaultFolder;
    settings.ShowVariables = false;
    settings.FileName = fileName;
    const auto& show = InstalledWindowHooks().showOpenDialog;
    // Without an installed hook a default-constructed choice takes the dialog's place, and its
    // folder and flags are stored just the same.
    const OpenDialogChoice choice = show ? show(settings) : OpenDialogChoice{};
    viewer.defaultFolder = choice.Path;
    viewer.accessFlags = choice.AccessFlags;
    return choice.FileName;
}

}  // namespace viewer
