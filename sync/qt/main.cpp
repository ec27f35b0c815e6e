// PocketJXSync: links a handheld device to the desktop from the notification area.
#include <QApplication>

#include "platform/qt/Install.h"
#include "platform/qt/ProgramStart.h"
#include "platform/trace/Trace.h"
#include "sync/SyncState.h"
#include "sync/qt/SyncMain.h"

static int Run(int& argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QString::fromLatin1(jxsync::kProgramTitle));
    // The program lives on with every window hidden, until Exit.
    QApplication::setQuitOnLastWindowClosed(false);
    trace::SetProgramName(jxsync::kProgramTitle);
    jxqt::InstallWindowLayer();
    std::unique_ptr<jxsync::qt::SyncProgram> program = jxsync::qt::Main();
    if (!program) return 0;
    return QApplication::exec();
}

int main(int argc, char** argv) {
    return jxqt::StartWindowProgram({"PocketJXSync", "", {}}, argc, argv, Run);
}
