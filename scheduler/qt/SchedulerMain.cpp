/*
 * Starts the program and hands back its parts in one SchedulerProgram, or null when another copy
 * already runs for this folder. Main makes the guard first, then the runner, scheduler and
 * dialogs, loads the schedule, and only then builds the main window from the loaded scheduler.
 * LoadSettings carries the scheduler's values over to the window, the desktop-start entry and the
 * tray icon. The scheduler's LoadFlag stays raised from before the defaults are set until those
 * settings are applied.
 */
#include "scheduler/qt/SchedulerMain.h"

#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <QStandardPaths>

#include "platform/fs/Folders.h"
#include "platform/qt/RunModal.h"
#include "platform/qt/Units.h"
#include "platform/trace/Trace.h"
#include "platform/ui/Ui.h"
#include "platform/vb/DateTime.h"
#include "platform/vb/Format.h"
#include "scheduler/ComServerClient.h"
#include "scheduler/qt/ProgramPath.h"
#include "scheduler/qt/RegistryEdit.h"
#include "scheduler/qt/frmSplash.h"

namespace sched::qt {

namespace {

constexpr const char* kAlreadyOpen =
    "A instance of the application is already open.\r\n\r\nOnly one open instance allowed.";
constexpr const char* kTitle = "JXSchedule";

// With no primary screen the metrics keep the values ScreenMetrics starts with.
sched::ScreenMetrics Screen() {
    sched::ScreenMetrics metrics;
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const double perPixel = jxqt::PixelsToTwips(1);
        metrics.twipsPerPixelX = perPixel;
        metrics.twipsPerPixelY = perPixel;
        metrics.widthTwips = jxqt::PixelsToTwips(screen->size().width());
        metrics.heightTwips = jxqt::PixelsToTwips(screen->size().height());
    }
    return metrics;
}

}  // namespace

std::unique_ptr<jxqt::SingleInstance> ProgramGuard(const std::string& programFolder) {
    const QString name = jxqt::SingleInstance::ServerName(kTitle, QByteArray::fromStdString(programFolder));
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    // An empty folder would put the lock file at the root of the file system.
    if (folder.isEmpty()) folder = QDir::tempPath();
    return std::make_unique<jxqt::SingleInstance>(folder + "/" + name + ".lock", name);
}

// A copy without a window ends this one silently; a copy with a window also brings up the message.
// Both give true.
bool CheckPrevInstance(jxqt::SingleInstance& guard) {
    if (!guard.OtherCopyRuns()) return false;
    if (!guard.OtherHasWindow()) return true;
    ui::MsgBox(kAlreadyOpen, ui::vbOKOnly | ui::vbExclamation, kTitle);
    return true;
}

void LoadSettings(SchedulerProgram& program) {
    sched::JXScheduler& s = *program.scheduler;
    frmJXScheduler& window = *program.window;
    trace::DebugPrint("JXScheduler Class", "LoadSettings", "Start ");
    window.setGeometry(jxqt::TwipsToPixels(s.left), jxqt::TwipsToPixels(s.top), jxqt::TwipsToPixels(s.Width),
                       jxqt::TwipsToPixels(s.Height));
    setWindowsStartup(s.WindowsStartup, RunningProgramPath());
    jxqt::SysTray& tray = window.JXSysTray();
    tray.setIcon(window.windowIcon());
    tray.setParentForm(&window);
    tray.setToolTip(QString::fromLatin1(kTitle));
    tray.NotifyAdd();
    tray.RestoreWindow(false);
    window.Show();
    // The state is set after Show; a value other than 1 or 2 means a normal window.
    switch (s.WindowState) {
        case 1: window.setWindowState(Qt::WindowMinimized); break;
        case 2: window.setWindowState(Qt::WindowMaximized); break;
        default: window.setWindowState(Qt::WindowNoState); break;
    }
}

std::unique_ptr<SchedulerProgram> Main(std::unique_ptr<sched::ProcessRunner> runner) {
    trace::DebugPrint(
        "mGLobalMain", "Main",
        "JXSchedule Started: " + vb::Format(vb::Variant::FromDate(vb::Now()), "YYYY/MM/DD HH:MM:SS"));
    auto program = std::make_unique<SchedulerProgram>();
    program->guard = ProgramGuard(files::ProgramDirectory());
    if (CheckPrevInstance(*program->guard)) {
        trace::DebugPrint("mGLobalMain", "Main", "Previous Instance Found");
        return nullptr;
    }
    trace::DebugPrint("mGlobalMain", "Main", "No Prievious Instance Found");
    // The scheduler works with this runner, so it must exist first. SchedulerProgram also declares
    // it earlier, which means it is destroyed later.
    program->runner = runner ? std::move(runner) : std::make_unique<sched::RealProcessRunner>();
    program->scheduler = std::make_unique<sched::JXScheduler>(
        *program->runner, [] { return std::make_unique<sched::ComServerClient>(); });
    sched::JXScheduler& s = *program->scheduler;
    program->dialogs = std::make_unique<WindowDialogs>();
    s.dialogs = program->dialogs.get();
    {
        // The inner block destroys the splash before loading begins.
        frmSplash splash(s.flags);
        jxqt::RunModal(splash);
    }
    s.screen = Screen();
    s.LoadFlag = true;
    // Defaults come first, so that the file's values are laid over them.
    s.SetDefaults();
    s.LoadScheduleFile();
    s.objReport->setSelectedList();
    s.objTaskGrid->setSelectedList();
    program->window = std::make_unique<frmJXScheduler>(s, std::make_unique<sched::ComServerClient>());
    frmJXScheduler& window = *program->window;
    s.mainWindow = static_cast<QWidget*>(&window);
    window.Form_Load();
    window.hide();
    LoadSettings(*program);
    s.LoadFlag = false;
    // A window saved as minimized stays hidden only when there is a tray to bring it back from.
    if (s.WindowState != 1 || !jxqt::SysTray::Available()) window.show();
    // Both callbacks are handed over only now, because the first one uses the finished window.
    program->guard->Listen(
        [&window] {
            window.JXSysTray().RestoreWindow(false);
            window.raise();
        },
        [&window] { return true; });
    return program;
}

}  // namespace sched::qt
