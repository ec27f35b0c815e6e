// jxMerge [file]: the application merge utility. With a file it merges the .mrg of that name and
// folder without a window and ends with 0 when it wrote the merge, else 1; without one it opens the
// merge window.
#include <QApplication>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "merge/Startup.h"
#include "merge/window/MergeSettings.h"
#include "merge/window/MergeWindowLayer.h"
#include "platform/fs/Folders.h"
#include "platform/qt/Install.h"
#include "platform/qt/ProgramStart.h"
#include "platform/registry/Installation.h"
#include "platform/trace/Trace.h"

namespace {

bool Named(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value;
}

// Whether a display server would take a window, decided before Qt is touched: Qt ends the program
// when it cannot reach the display it was told to use.
bool DisplayReachable() {
    if (const char* platform = std::getenv("QT_QPA_PLATFORM")) {
        const std::string name = platform;
        if (name.rfind("offscreen", 0) == 0 || name.rfind("minimal", 0) == 0) return false;
    }
    if (Named("WAYLAND_DISPLAY")) return true;
    if (!Named("DISPLAY")) return false;
    const std::string display = std::getenv("DISPLAY");
    // A local display ":n" is a socket on this machine; anything else is left to Qt.
    if (display.front() != ':') return true;
    const std::string number = display.substr(1, display.find('.') - 1);
    return std::filesystem::exists("/tmp/.X11-unix/X" + number);
}

std::string ProgramFolder(const char* argv0) {
    const std::string folder = files::RunningProgramFolder();
    return folder.empty() ? std::filesystem::absolute(argv0).parent_path().string() : folder;
}

}  // namespace

static int Run(int& argc, char** argv) {
    trace::SetProgramName(jxmerge::kProgramName);
    registry::RegisterInstalledProduct(jxmerge::kProgramKey);
    jxmerge::StartupEnvironment environment;
    for (int i = 1; i < argc; ++i) environment.arguments.emplace_back(argv[i]);
    environment.programFolder = ProgramFolder(argv[0]);
    // Without a display no QApplication is made at all: messages go to standard error with their
    // default answers and the progress shows nothing.
    std::unique_ptr<QApplication> application;
    if (DisplayReachable()) {
        application = std::make_unique<QApplication>(argc, argv);
        jxqt::InstallWindowLayer();
        jxmerge::InstallMergeWindowLayer();
    }
    return jxmerge::Main(environment);
}

int main(int argc, char** argv) {
    return jxqt::StartWindowProgram({jxmerge::kProgramName, "[<merge file.mrg>]", ui::AbsoluteWholeLine},
                                    argc, argv, Run);
}
