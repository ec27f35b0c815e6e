// JXFilePack: packs the files of chosen applications into one ZIP package.
#include <QApplication>

#include "platform/qt/Install.h"
#include "platform/qt/ProgramStart.h"
#include "platform/trace/Trace.h"
#include "support/qt/WindowProgram.h"
#include "support/qt/frmFilePack.h"

// The window is declared after the application object, so it is destroyed first, as Qt needs. The
// program name is set before the window is built because its constructor already writes a trace
// line.
static int Run(int& argc, char** argv) {
    QApplication app(argc, argv);
    jxqt::InstallWindowLayer();
    trace::SetProgramName(support::qt::kPackProgramTitle);
    support::qt::frmFilePack window;
    return support::qt::ShowUntilClosed(app, window);
}

int main(int argc, char** argv) {
    return jxqt::StartWindowProgram({"JXFilePack", "", {}}, argc, argv, Run);
}
