// JX [--screen=<tab key>] [--print=<file.pdf>] [--exit] [file [view]]: the viewer. Opens the
// application the command line names, or offers the open-application dialog, and lives as long as
// its main window. --print prints the screen into that file without a dialog. The exit status is 0
// when an application is open when the window closes (and the asked-for print was written), else 1.
#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "catalogue/ClassCatalogue.h"
#include "platform/qt/Install.h"
#include "platform/qt/Printer.h"
#include "platform/qt/Units.h"
#include "platform/script/vbs/VBScriptEngine.h"
#include "platform/ui/GuardedMain.h"
#include "select/window/SelectWindows.h"
#include "tool/Registration.h"
#include "viewer/screens/qt/ScreenSet.h"
#include "viewer/shell/ScreenTabs.h"
#include "viewer/shell/Startup.h"
#include "viewer/shell/qt/ShellWindows.h"
#include "viewer/shell/qt/frmMain.h"

namespace {

constexpr const char* kScreenOption = "--screen";
constexpr const char* kExitOption = "--exit";
constexpr const char* kPrintOption = "--print";
constexpr int kNoApplicationStatus = 1;

viewer::ScreenTwips ScreenSize() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return {};
    const double dpi = jxqt::ScreenDpi();
    return {static_cast<int32_t>(jxqt::PixelsToTwips(screen->geometry().width(), dpi)),
            static_cast<int32_t>(jxqt::PixelsToTwips(screen->geometry().height(), dpi))};
}

bool HasDisplay() {
    const QString platform = QGuiApplication::platformName();
    return platform != "offscreen" && platform != "minimal";
}

// The value of "--name=value", "" when the option is not given.
std::string OptionValue(const std::vector<std::string>& options, const std::string& name) {
    for (const std::string& option : options)
        if (option.rfind(name + "=", 0) == 0) return option.substr(name.size() + 1);
    return {};
}

// When the file was last written; none when it does not exist.
std::optional<std::filesystem::file_time_type> WriteTime(const std::string& path) {
    std::error_code error;
    const auto time = std::filesystem::last_write_time(path, error);
    if (error) return std::nullopt;
    return time;
}

bool HasOption(const std::vector<std::string>& options, const std::string& name) {
    for (const std::string& option : options)
        if (option == name) return true;
    return false;
}

}  // namespace

static int Run(int argc, char** argv) {
    QApplication application(argc, argv);
    jxqt::InstallWindowLayer();
    jxselect::InstallSelectWindows();
    jxcatalogue::RegisterCatalogue();
    jxtool::RegisterClasses();
    vbs::RegisterVBScript();
    viewer::InstallShellWindows();
    viewer::InstallScreens();

    viewer::StartupEnvironment environment;
    for (int i = 1; i < argc; ++i) environment.arguments.emplace_back(argv[i]);
    environment.runOptionNames = {kScreenOption, kPrintOption, kExitOption};
    environment.screen = ScreenSize();
    viewer::frmMain* window = nullptr;
    environment.makeMainWindow = [&window]() -> viewer::MainWindow& {
        window = new viewer::frmMain;
        window->setAttribute(Qt::WA_DeleteOnClose);
        return *window;
    };
    const viewer::StartupResult started = viewer::Main(environment);
    if (started.status != viewer::kStartedStatus || !window) return started.status;

    // Only an open application has screens to choose.
    const auto tab = viewer::TabIndexOfKey(OptionValue(started.runOptions, kScreenOption));
    if (tab && window->Frame().state.tabsEnabled) {
        window->Frame().SelectTab(*tab);
        window->Sync();
    }
    const std::string printFile = OptionValue(started.runOptions, kPrintOption);
    bool printed = printFile.empty();
    if (!printFile.empty() && window->Frame().state.tabsEnabled) {
        const auto before = WriteTime(printFile);
        jxqt::Printer::Current().setOutputFile(printFile);
        window->PrintCurrentScreen();
        const auto after = WriteTime(printFile);
        printed = after && after != before;
    }
    bool openAtClose = false;
    QObject::connect(window, &QObject::destroyed, &application, &QApplication::quit);
    QObject::connect(window, &viewer::frmMain::closing, [&openAtClose](bool open) { openAtClose = open; });
    // Without a display nobody could close the window: the program ends as if --exit was given.
    if (HasOption(started.runOptions, kExitOption) || !HasDisplay()) {
        window->close();
    } else {
        application.exec();
    }
    return openAtClose && printed ? viewer::kStartedStatus : kNoApplicationStatus;
}

int main(int argc, char** argv) {
    return ui::GuardedMain("JX", [&] { return Run(argc, argv); });
}
