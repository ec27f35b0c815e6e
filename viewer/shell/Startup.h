#pragma once
// The viewer's start-up: proves that scripts can run, reads the command line and the stored
// options, makes the application object (which shows the main window) and opens the application
// the command line names, or offers the open-application dialog.
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "viewer/shell/Options.h"

namespace viewer {

class MainWindow;

struct StartupEnvironment {
    // The program's arguments without the program's own name.
    std::vector<std::string> arguments;
    // Names of the run options the program knows ("--screen"); any other "--" argument is refused.
    std::set<std::string> runOptionNames;
    // Makes (not loads) the main window; it lives on after Main returns.
    std::function<MainWindow&()> makeMainWindow;
    ScreenTwips screen;
};

inline constexpr int kStartedStatus = 0;
inline constexpr int kNoScriptHostStatus = 1;
inline constexpr int kUsageStatus = 2;

struct StartupResult {
    int status = kStartedStatus;
    // The run options given, for the program to act on.
    std::vector<std::string> runOptions;
};

StartupResult Main(const StartupEnvironment& environment);

// True when the script host runs both script languages; otherwise the user has been told.
bool CheckScriptHost();

}  // namespace viewer
