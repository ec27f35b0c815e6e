/*
 * Parses the command line once and picks a path: straight to the command-line runner when no
 * display was named, the same runner under a QApplication for an export with a procedure file, or
 * the windows and their event loop.
 */
#include "utilities/qt/Startup.h"

#include <QApplication>
#include <memory>
#include <string>
#include <vector>

#include "platform/qt/Install.h"
#include "platform/qt/ProgramStart.h"
#include "select/qt/SelectWindows.h"
#include "utilities/CommandLine.h"
#include "utilities/UtilClass.h"
#include "utilities/qt/UtilityWindowLayer.h"

namespace jxutil::qt {
namespace {

int RunWindows(const CommandLine& line) {
    ProgramUtilities() = std::make_unique<UtilClass>();
    UtilClass& utilities = *ProgramUtilities();
    if (line.command == kExportCommand) {
        ExportClass& exporter = utilities.Export();
        exporter.RunDirect = true;
        exporter.Show();
    } else {
        utilities.Show();
    }
    // Showing does not block. With no window loaded, nothing would be left to end the event loop,
    // so it is not entered.
    if (!AnyUtilityWindowLoaded()) {
        ProgramUtilities().reset();
        return 0;
    }
    const int status = QApplication::exec();
    // Quit may have emptied this already, and a second reset does nothing. Otherwise the windows
    // unload here, while the caller's QApplication still exists.
    ProgramUtilities().reset();
    return status;
}

}  // namespace

int RunUtilities(int& argc, char** argv) {
    // Parsed before QApplication is built, since that removes the arguments it recognises from
    // argv.
    const CommandLine line = ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    const bool unattendedExport = line.command == kExportCommand && !line.rest.empty();
    // A scheduler's unattended export must run where Qt could not start.
    if (!jxqt::DisplayNamedAtStart()) return RunCommandLine(line);
    QApplication application(argc, argv);
    QApplication::setApplicationName(QString::fromLatin1(kProgramName));
    QApplication::setQuitOnLastWindowClosed(false);  // the utility windows decide the end
    jxqt::InstallWindowLayer();
    jxselect::qt::InstallSelectWindows();  // the view wizard the wizards' view browse opens
    InstallUtilityWindowLayer();
    if (unattendedExport) return RunCommandLine(line);
    return RunWindows(line);
}

}  // namespace jxutil::qt
