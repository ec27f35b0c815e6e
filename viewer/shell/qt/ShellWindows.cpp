/*
 * Supplies the real windows for the hooks. Until InstallShellWindows runs, both hooks are empty
 * functions.
 */
#include "viewer/shell/qt/ShellWindows.h"

#include "dialogs/qt/OpenDialog.h"
#include "viewer/shell/WindowHooks.h"
#include "viewer/shell/qt/frmSplash.h"

namespace viewer::qt {
namespace {

// All settings go in before ShowOpen, and the answers are copied out before the local dialog is
// destroyed at the return.
OpenDialogChoice ShowJxOpenDialog(const OpenDialogSettings& settings) {
    jxdlg::qt::OpenDialog dialog;
    dialog.setflags(settings.flags);
    dialog.setWindowCaption(settings.WindowCaption);
    dialog.setAppTitle(settings.AppTitle);
    dialog.setInitialPath(settings.InitialPath);
    dialog.setShowVariables(settings.ShowVariables);
    dialog.setFileName(settings.FileName);
    dialog.ShowOpen();
    return {dialog.FileName(), dialog.Path(), dialog.AccessFlags()};
}

}  // namespace

void InstallShellWindows() {
    InstallWindowHooks({ShowJxOpenDialog, [] { frmSplash::UnloadShown(); }});
}

}  // namespace viewer::qt
