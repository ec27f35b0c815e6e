// JXSchedule: starts task programs at their times and on watched value changes, from the tray.
#include <QApplication>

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
    std::unique_ptr<sched::qt::SchedulerProgram> program = sched::qt::Main();
    if (!program) return 0;
    program->window->onShutdown = [] { QApplication::quit(); };
    // Ended from outside (a session's end, a service manager), it shuts down as its menu does.
    jxqt::OnEndRequest([&program] { program->window->Shutdown(); });
    return QApplication::exec();
}

int main(int argc, char** argv) {
    return jxqt::StartWindowProgram({"JXSchedule", "", {}}, argc, argv, Run);
}
