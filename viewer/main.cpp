// JX [run options] [file [view]]: the viewer. Opens the application the command line names, or
// offers the open-application dialog, and lives as long as its main window.
#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <string>
#include <vector>

#include "catalogue/ClassCatalogue.h"
#include "platform/qt/Install.h"
#include "platform/qt/Text.h"
#include "platform/qt/Units.h"
#include "platform/script/vbs/VBScriptEngine.h"
#include "select/window/SelectWindows.h"
#include "viewer/shell/Globals.h"
#include "viewer/shell/Startup.h"
#include "viewer/shell/qt/QtMainWindow.h"
#include "viewer/shell/qt/ShellWindows.h"

namespace {

// The main window until its screens exist: the program's caption over an empty frame.
class ViewerWindow : public viewer::QtMainWindow {
public:
    void Load() override { setWindowTitle(jxqt::FromAnsi(viewer::ProgramTitle())); }
};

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

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    jxqt::InstallWindowLayer();
    jxselect::InstallSelectWindows();
    jxcatalogue::RegisterCatalogue();
    vbs::RegisterVBScript();
    viewer::InstallShellWindows();

    viewer::StartupEnvironment environment;
    for (int i = 1; i < argc; ++i) environment.arguments.emplace_back(argv[i]);
    environment.screen = ScreenSize();
    ViewerWindow* window = nullptr;
    environment.makeMainWindow = [&window]() -> viewer::MainWindow& {
        window = new ViewerWindow;
        window->setAttribute(Qt::WA_DeleteOnClose);
        return *window;
    };
    const viewer::StartupResult started = viewer::Main(environment);
    if (started.status != viewer::kStartedStatus || !window) return started.status;
    // Without a display nobody could close the window: the program ends with the start-up.
    if (!HasDisplay()) {
        window->close();
        return viewer::kStartedStatus;
    }
    QObject::connect(window, &QObject::destroyed, &application, &QApplication::quit);
    return application.exec();
}
