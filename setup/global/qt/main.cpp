// jxGlobal: the global settings editor the setup hub starts with "@RULES", "@UNITS" or "@SECURITY".
#include <QApplication>
#include <QStringList>

#include "platform/qt/Install.h"
#include "platform/qt/ProgramStart.h"
#include "platform/qt/QtDialogs.h"
#include "platform/qt/Text.h"
#include "setup/global/GlobalTexts.h"
#include "setup/global/qt/GlobalStart.h"
#include "setup/global/qt/frmGlobalSettings.h"

static int Run(int& argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(jxqt::FromAnsi(std::string(jxglobal::kProgramTitle)));
    jxqt::InstallWindowLayer();
    QStringList arguments = QApplication::arguments();
    // The program name is dropped and the rest joined with single blanks, so the arguments
    // "@UNITS" and "x" arrive as the one line "@UNITS x".
    arguments.removeFirst();
    const std::unique_ptr<jxglobal::qt::frmGlobalSettings> window =
        jxglobal::qt::StartGlobalSettings(jxqt::ToAnsi(arguments.join(QLatin1Char(' '))));
    // No window is a normal end, for example after a cancelled login or an unknown command line,
    // so the exit code is 0.
    if (!window) return 0;
    return jxqt::RunUntilClosed(*window);
}

int main(int argc, char** argv) {
    return jxqt::StartWindowProgram({"jxGlobal", "@RULES | @UNITS | @SECURITY", {}}, argc, argv, Run);
}
