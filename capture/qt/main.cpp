// JXRS232S: sets up a serial instrument's capture, tries it, saves it and makes its hook script.
#include <QApplication>

#include "capture/core/ProgramState.h"
#include "capture/core/basFunctions.h"
#include "capture/qt/PrintText.h"
#include "capture/qt/frmMain.h"
#include "platform/qt/Install.h"
#include "platform/qt/ProgramStart.h"
#include "platform/qt/QtDialogs.h"

static int Run(int& argc, char** argv) {
    QApplication app(argc, argv);
    jxqt::InstallWindowLayer();
    jxcapture::SetPrintAction(jxcapture::qt::PrintTextFile);
    jxcapture::CurrentConfiguration() = std::make_shared<jxcapture::JXRS232>();
    jxcapture::qt::frmMain window(QCoreApplication::applicationDirPath().toStdString() + "/");
    window.show();
    return jxqt::RunUntilClosed(window);
}

int main(int argc, char** argv) {
    return jxqt::StartWindowProgram({"JXRS232S", "", {}}, argc, argv, Run);
}
