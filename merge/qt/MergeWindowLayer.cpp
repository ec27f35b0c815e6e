/*
 * Runs the window mode: the main window lives on the stack of RunMergeWindow, so its registered
 * pointer is withdrawn on both ways out, before the window is destroyed.
 */
#include "merge/qt/MergeWindowLayer.h"

#include <QApplication>
#include <memory>

#include "merge/Startup.h"
#include "merge/qt/frmMerge.h"
#include "merge/qt/frmPacifier.h"
#include "platform/qt/QtDialogs.h"
#include "platform/qt/WindowProgress.h"

namespace jxmerge::qt {

int RunMergeWindow() {
    frmMerge window;
    window.setAttribute(Qt::WA_QuitOnClose, true);
    SetMergeWindow(&window);
    // The installation's key is required; without it the program ends before the window shows.
    if (!window.LoadPlacementAndSettings()) {
        SetMergeWindow(nullptr);
        return kNotMergedStatus;
    }
    jxqt::InstallWindowProgress([] { return std::make_unique<frmPacifier>(); });
    window.CreateNewApplication();
    window.show();
    const int status = jxqt::RunUntilClosed(window);
    // The progress factory is installed after the settings have loaded, so the early return has
    // none to withdraw.
    ui::InstallProgress(nullptr);
    SetMergeWindow(nullptr);
    return status;
}

void InstallMergeWindowLayer() {
    SetWindowLayer(&RunMergeWindow);
}

}  // namespace jxmerge::qt
