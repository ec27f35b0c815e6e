// JXSetup: the setup hub, from which the editors of one folder's files are started.
#include <QApplication>

#include "platform/qt/Install.h"
#include "platform/qt/ProgramStart.h"
#include "platform/qt/QtDialogs.h"
#include "platform/qt/Text.h"
#include "platform/registry/Installation.h"
#include "platform/trace/Trace.h"
#include "setup/hub/SetupRegistry.h"
#include "setup/hub/qt/HubStart.h"
#include "setup/hub/qt/frmJXSetup.h"

static int Run(int& argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("JX Setup"));
    trace::SetProgramName("JXSetup");
    jxqt::InstallWindowLayer();
    registry::RegisterInstalledProduct(jxsetup::kProductKey);
    jxsetup::HubState state;
    int status = 0;
    const std::unique_ptr<jxsetup::qt::frmJXSetup> window =
        jxsetup::qt::Main(state, jxqt::ToAnsi(QCoreApplication::applicationDirPath()), status);
    if (!window) return status;
    return jxqt::RunUntilClosed(*window);
}

int main(int argc, char** argv) {
    return jxqt::StartWindowProgram({"JXSetup", "", {}}, argc, argv, Run);
}
