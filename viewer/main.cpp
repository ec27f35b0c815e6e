// JX [--screen=<tab key>] [--print=<file.pdf>] [--exit] [file [view]]: the viewer. Opens the
// application the command line names, or offers the open-application dialog, and lives as long as
// its main window. --print prints the screen into that file without a dialog: the file takes the
// pages only once they are written whole, and a name no output may take (a file of an application,
// the settings store, what is no file) is refused before anything starts. The exit status is 0
// when an application is open when the window closes (and the asked-for print was written), else 1;
// without a display, a screen that shows a message while it is shown or printed has failed.
#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/ClassCatalogue.h"
#include "platform/qt/Install.h"
#include "platform/qt/Printer.h"
#include "platform/qt/ProgramStart.h"
#include "platform/qt/QtDialogs.h"
#include "platform/qt/Units.h"
#include "platform/script/vbs/VBScriptEngine.h"
#include "platform/vb/Error.h"
#include "select/qt/SelectWindows.h"
#include "tool/Registration.h"
#include "viewer/screens/qt/ScreenSet.h"
#include "viewer/shell/CommandLine.h"
#include "viewer/shell/FileNames.h"
#include "viewer/shell/OutputFile.h"
#include "viewer/shell/ScreenTabs.h"
#include "viewer/shell/Startup.h"
#include "viewer/shell/UnreadNotices.h"
#include "viewer/shell/ViewerState.h"
#include "viewer/shell/qt/ShellWindows.h"
#include "viewer/shell/qt/frmMain.h"

namespace {

constexpr const char* kProgramName = "JX";
constexpr const char* kScreenOption = "--screen";
constexpr const char* kExitOption = "--exit";
constexpr const char* kPrintOption = "--print";
constexpr int kNoApplicationStatus = 1;
// Without a display the window is laid out as on a common desktop, so printed grids show every column.
constexpr QSize kHeadlessWindowSize(1280, 1024);

viewer::ScreenTwips ScreenSize() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return {};
    const double dpi = jxqt::ScreenDpi();
    return {static_cast<int32_t>(jxqt::PixelsToTwips(screen->geometry().width(), dpi)),
            static_cast<int32_t>(jxqt::PixelsToTwips(screen->geometry().height(), dpi))};
}

// The value of "--name=value", "" when the option is not given.
std::string OptionValue(const std::vector<std::string>& options, const std::string& name) {
    for (const std::string& option : options)
        if (option.rfind(name + "=", 0) == 0) return option.substr(name.size() + 1);
    return {};
}

bool HasOption(const std::vector<std::string>& options, const std::string& name) {
    for (const std::string& option : options)
        if (option == name) return true;
    return false;
}

// The file --print names ("" for "--print=" or "--print"), none when the option is not given.
std::optional<std::string> PrintOption(const std::vector<std::string>& options) {
    for (const std::string& option : options)
        if (option == kPrintOption || option.rfind(std::string(kPrintOption) + "=", 0) == 0)
            return option.substr(std::min(option.size(), std::string_view(kPrintOption).size() + 1));
    return std::nullopt;
}

// A --print that names no file, or a file no output may go to, is refused before anything starts.
bool PrintOptionAccepted(const std::vector<std::string>& options) {
    const std::optional<std::string> file = PrintOption(options);
    if (!file) return true;
    if (file->empty()) {
        std::cerr << kProgramName << ": " << kPrintOption << " names no file: nothing is printed\n";
        return false;
    }
    try {
        viewer::RefuseOutputFileName(*file);
        return true;
    } catch (const vb::Error& e) {
        std::cerr << kProgramName << ": " << e.Description() << "\n";
        return false;
    }
}

// A --screen that names no tab is refused before anything starts.
bool ScreenOptionKnown(const std::vector<std::string>& options) {
    const std::string screen = OptionValue(options, kScreenOption);
    if (screen.empty() || viewer::TabIndexOfKey(screen)) return true;
    std::cerr << kProgramName << ": unknown screen \"" << screen << "\"; the screens are "
              << viewer::ScreenKeys() << "\n";
    return false;
}

// Why the named application is not open, for a run nobody watches.
std::string OpenFailure(const std::string& file) {
    const bool named =
        viewer::FileExists(file) || viewer::FileExists(file + ".JXT") || viewer::FileExists(file + ".jxt");
    if (!named) return "the file does not exist";
    const std::vector<ui::Shown>& shown = ui::headless::Log();
    for (auto message = shown.rbegin(); message != shown.rend(); ++message)
        if (message->kind == "MsgBox") return message->prompt;
    return "it could not be opened";
}

}  // namespace

static int Run(int& argc, char** argv) {
    const viewer::ProgramArguments given =
        viewer::SplitArguments(std::vector<std::string>(argv + 1, argv + argc));
    if (!ScreenOptionKnown(given.runOptions) || !PrintOptionAccepted(given.runOptions))
        return kNoApplicationStatus;

    QApplication application(argc, argv);
    jxqt::InstallWindowLayer();
    jxselect::qt::InstallSelectWindows();
    jxcatalogue::RegisterCatalogue();
    jxtool::RegisterClasses();
    vbs::RegisterVBScript();
    viewer::qt::InstallShellWindows();
    viewer::qt::InstallScreens();

    viewer::StartupEnvironment environment;
    environment.arguments.assign(argv + 1, argv + argc);
    environment.runOptionNames = {kScreenOption, kPrintOption, kExitOption};
    environment.screen = ScreenSize();
    viewer::qt::frmMain* window = nullptr;
    environment.makeMainWindow = [&window]() -> viewer::MainWindow& {
        window = new viewer::qt::frmMain(viewer::TheViewerState());
        window->setAttribute(Qt::WA_DeleteOnClose);
        return *window;
    };
    const viewer::StartupResult started = viewer::Main(environment);
    if (started.status != viewer::kStartedStatus || !window) return started.status;

    const bool headless = !jxqt::HasDisplay();
    const std::string named = viewer::NamedFile(given.commandLine);
    if (headless && !named.empty() && !viewer::TheViewerState().select) {
        std::cerr << kProgramName << ": cannot open " << named << ": " << OpenFailure(named) << "\n";
        window->close();
        return kNoApplicationStatus;
    }
    const std::string printFile = PrintOption(started.runOptions).value_or("");
    const QSize placed = window->size();
    if (headless && !printFile.empty()) window->resize(kHeadlessWindowSize);

    // Only an open application has screens to choose.
    const bool open = viewer::TheViewerState().select != nullptr;
    const std::string screenKey = OptionValue(started.runOptions, kScreenOption);
    const auto tab = viewer::TabIndexOfKey(screenKey);
    const viewer::UnreadNotices notices;
    bool shown = true;
    if (tab && open) {
        try {
            window->Frame().SelectTab(*tab);
        } catch (...) {
            // The screen's error ends the program; the window closes first, as at every other end,
            // so that it lets go of the application and stops watching its data file.
            window->setSavesPlacement(false);
            window->close();
            throw;
        }
        window->Sync();
        shown = viewer::TheViewerState().currentScreen ==
                    viewer::kScreenTabs[static_cast<size_t>(*tab - 1)].screen &&
                !notices.Any();
        if (!shown) std::cerr << kProgramName << ": the " << screenKey << " screen could not be shown\n";
    }
    bool printed = printFile.empty();
    if (!printFile.empty() && !open)
        std::cerr << kProgramName << ": nothing printed to " << printFile << ": no application is open\n";
    if (!printFile.empty() && open && shown) {
        jxqt::Printer::Current().setOutputFile(printFile);
        printed = window->PrintCurrentScreen() && !notices.Any();
    }
    if (headless) window->resize(placed);
    bool openAtClose = false;
    QObject::connect(window, &QObject::destroyed, &application, &QApplication::quit);
    QObject::connect(window, &viewer::qt::frmMain::closing,
                     [&openAtClose](bool open) { openAtClose = open; });
    // Without a display nobody could close the window: the program ends as if --exit was given.
    if (HasOption(started.runOptions, kExitOption) || headless) {
        window->setSavesPlacement(false);
        window->close();
    } else {
        application.exec();
    }
    return openAtClose && printed ? viewer::kStartedStatus : kNoApplicationStatus;
}

int main(int argc, char** argv) {
    const ui::ProgramCommandLine program{kProgramName, viewer::kCommandLineUsage, viewer::AbsoluteArguments};
    return jxqt::StartWindowProgram(program, argc, argv, Run);
}
