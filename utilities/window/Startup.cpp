#include "utilities/window/Startup.h"

#include <QApplication>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "platform/qt/Install.h"
#include "select/window/SelectWindows.h"
#include "utilities/CommandLine.h"
#include "utilities/UtilClass.h"
#include "utilities/window/UtilityWindowLayer.h"

namespace jxutil {
namespace {

bool Named(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value;
}

// Decided before Qt is touched: without any of these Qt cannot start, and a scheduler's
// unattended export must still run.
bool DisplayNamed() {
    return Named("DISPLAY") || Named("WAYLAND_DISPLAY") || Named("QT_QPA_PLATFORM");
}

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
    if (!AnyUtilityWindowLoaded()) {
        ProgramUtilities().reset();
        return 0;
    }
    const int status = QApplication::exec();
    ProgramUtilities().reset();
    return status;
}

}  // namespace

int RunUtilities(int argc, char** argv) {
    const CommandLine line = ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    const bool unattendedExport = line.command == kExportCommand && !line.rest.empty();
    if (!DisplayNamed()) return RunCommandLine(line);
    QApplication application(argc, argv);
    QApplication::setApplicationName(QString::fromLatin1(kProgramName));
    QApplication::setQuitOnLastWindowClosed(false);  // the utility windows decide the end
    jxqt::InstallWindowLayer();
    jxselect::InstallSelectWindows();  // the view wizard the wizards' view browse opens
    InstallUtilityWindowLayer();
    if (unattendedExport) return RunCommandLine(line);
    return RunWindows(line);
}

}  // namespace jxutil
