// JXSchedule: starts task programs at their times and on watched value changes, from the tray.
#include <QApplication>
#include <QTimer>

#include "platform/qt/EndRequest.h"
#include "platform/qt/Install.h"
#include "platform/qt/ProgramStart.h"
#include "platform/trace/Trace.h"
#include "scheduler/qt/SchedulerMain.h"

static int Run(int& argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("JXSchedule"));
    QApplication::setQuitOnLastWindowClosed(false);
    trace::SetProgramName("JXSchedule");
    jxqt::InstallWindowLayer();
    // Ended from outside (a session's end, a service manager), it shuts down as its menu does. The
    // handlers come before the lock file: a request while it starts is kept until it has started.
    std::unique_ptr<sched::qt::SchedulerProgram> program;
    bool endAsked = false;
    jxqt::OnEndRequest([&program, &endAsked] {
        if (program)
            program->window->Shutdown();
        else
            endAsked = true;
    });
    program = sched::qt::Main();
    if (!program) return 0;
    sched::qt::frmJXScheduler& window = *program->window;
    window.onShutdown = [] { QApplication::quit(); };
    if (endAsked) QTimer::singleShot(0, &window, [&window] { window.Shutdown(); });
    return QApplication::exec();
}

int main(int argc, char** argv) {
    return jxqt::StartWindowProgram({"JXSchedule", "", {}}, argc, argv, Run);
}
