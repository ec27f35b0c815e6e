/*
 * Starts the program in a fixed order: the single-copy guard, the shared state, the windows, the
 * listener for later copies, the tray window and at last the connection. The returned SyncProgram
 * owns the guard and the windows, so the caller must keep it for as long as the event loop runs.
 */
#include "sync/qt/SyncMain.h"

#include <QDir>

#include "platform/fs/Folders.h"
#include "platform/qt/SysTray.h"
#include "platform/ui/Ui.h"
#include "sync/ActivityLog.h"
#include "sync/Connection.h"
#include "sync/SyncState.h"

namespace jxsync::qt {

namespace {

constexpr const char* kProbePath = "\\Windows\\*.*";

// Sets only what depends on the start; the other fields keep their defaults. The log file lies
// directly in the program folder.
void InitProgramState() {
    jxsync::SyncState& state = jxsync::SyncState::Instance();
    const std::string folder = files::ProgramDirectory();
    state.Connecting = false;
    state.ListLoading = false;
    state.LastTemplateFolder = folder;
    state.LogFilePath = folder + "/" + std::string(jxsync::kLogFileName);
    state.ProbePath = kProbePath;
}

}  // namespace

// This body runs before the members are destroyed, so no timer fires into dead windows and the
// core no longer points at them. The windows then go before the guard, which holds the lock until
// they are gone.
SyncProgram::~SyncProgram() {
    jxsync::StopConnectionTimers();
    jxsync::SetWindows(nullptr);
}

std::unique_ptr<jxqt::SingleInstance> ProgramGuard(const std::string& programFolder) {
    // Made absolute so that a relative and a full path to the same folder give the same server
    // name.
    const QString folder = QDir(QString::fromStdString(programFolder)).absolutePath();
    return std::make_unique<jxqt::SingleInstance>(
        folder + "/" + kLockFileName,
        jxqt::SingleInstance::ServerName(jxsync::kProgramTitle, folder.toUtf8()));
}

bool CheckPrevInstance(jxqt::SingleInstance& guard) {
    if (!guard.OtherCopyRuns()) return false;
    // The lock decides, whether or not the other copy shows a window: two copies would commit the
    // same device files.
    ui::MsgBox(kAlreadyOpen, ui::vbOKOnly | ui::vbExclamation, jxsync::kProgramTitle);
    return true;
}

std::unique_ptr<SyncProgram> Main() {
    auto program = std::make_unique<SyncProgram>();
    program->guard = ProgramGuard(files::ProgramDirectory());
    // Checked before any state or window is made; returning here destroys a program whose windows
    // pointer is still null.
    if (CheckPrevInstance(*program->guard)) return nullptr;
    InitProgramState();
    program->windows = std::make_unique<ProgramWindows>();
    ProgramWindows& windows = *program->windows;
    jxsync::SetWindows(&windows);
    // The captured reference stays good when the unique_ptr is moved to the caller, since the
    // ProgramWindows object itself does not move. Hidden windows are skipped, so a second start
    // does not open a main window that was not showing.
    program->guard->Listen([&windows] {
        for (QWidget* window :
             {static_cast<QWidget*>(&windows.Main()), static_cast<QWidget*>(&windows.Pacifier())})
            if (window->isVisible()) {
                window->showNormal();
                window->raise();
                window->activateWindow();
            }
    });
    windows.Systray().Form_Load();
    // Without a notification area the icon cannot be reached: the main window stands in for it.
    if (!jxqt::SysTray::Available()) windows.SetMainWindowVisible(true);
    // Comes last, because a connection attempt reports through Windows() and uses the state set
    // above.
    jxsync::Init_Connection("");
    return program;
}

}  // namespace jxsync::qt
