#pragma once
// The editor's start: the main window placed where the user left it, then a new application, an
// existing one or an empty window, as the command line asks.
#include <memory>
#include <string>

#include "setup/appl/FileLocks.h"
#include "setup/appl/StartCommand.h"
#include "setup/appl/TemplateEngine.h"
#include "setup/appl/qt/ApplPages.h"
#include "setup/appl/qt/SaveWindows.h"
#include "setup/appl/qt/frmJXApplications.h"

namespace jxappl::qt {

// Everything the running editor holds, in the order it has to be made.
struct ApplEditor {
    EditorState state;
    ApplPages pages;
    SaveWindows saveWindows;
    LocalFileLocks locks;
    mJXT_Engine engine{state, pages, saveWindows, &locks};
    std::unique_ptr<frmJXApplications> window;
};

// Nothing (after the start message) when the command line does not come from the setup hub.
std::unique_ptr<ApplEditor> Main(const std::string& commandLine);
// Steps of the start once the window exists: folders, hidden working controls, then the application.
void OpenFromCommand(frmJXApplications& window, VariablePages& pages, TemplateEngine& engine,
                     const StartCommand& command);

}  // namespace jxappl::qt
