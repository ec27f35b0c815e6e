#include "viewer/shell/Startup.h"

#include <filesystem>
#include <iostream>

#include "platform/fs/Path.h"
#include "platform/script/ScriptHost.h"
#include "platform/trace/Trace.h"
#include "platform/ui/ProgramStart.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Error.h"
#include "viewer/shell/Application.h"
#include "viewer/shell/CommandLine.h"
#include "viewer/shell/FileNames.h"
#include "viewer/shell/ViewerState.h"

namespace viewer {
namespace {

constexpr const char* kProgramName = "JX";
constexpr const char* kModule = "basMain";
constexpr const char* kComponentMissing = " - Component Missing";
constexpr const char* kNeedsScriptHost =
    "Jexline requires the services of the Microsoft Windows Scripting Host application.";
constexpr const char* kSamplesFolder = "Samples";
constexpr int32_t kDescriptionOnlyError = vb::vbObjectError + 3;

std::string CurrentFolder() {
    std::error_code failed;
    const std::filesystem::path folder = std::filesystem::current_path(failed);
    return failed ? std::string() : folder.string();
}

std::string RunOptionName(const std::string& option) {
    return option.substr(0, option.find('='));
}

void ShowStartupError(const std::exception& e) {
    const auto* error = dynamic_cast<const vb::Error*>(&e);
    const std::string description = error ? error->Description() : e.what();
    std::string text = description;
    if (error && error->Number() != kDescriptionOnlyError) text += ": " + std::to_string(error->Number());
    ui::MsgBox(text, ui::vbExclamation, error ? error->Source() : std::string());
}

void ApplyCommandLine(const CommandLineResult& r) {
    ViewerState& viewer = TheViewerState();
    viewer.appFile = r.appFile;
    viewer.viewName = r.viewName;
    viewer.defaultFolder = r.defaultFolder;
    viewer.openAtStart = r.openAtStart;
    viewer.directoryListNamed = r.directoryListNamed;
    viewer.directoryList = r.directoryList;
}

void OpenAtStart(Application& application) {
    const ViewerState& viewer = TheViewerState();
    if (viewer.directoryListNamed) {
        application.setViewName("");
        application.setfilename("");
        application.OpenApplication("");
    } else if (viewer.openAtStart) {
        application.setViewName(viewer.viewName);
        application.OpenApplication(viewer.appFile);
    } else {
        application.setViewName("");
        application.OpenApplication("");
    }
}

}  // namespace

bool CheckScriptHost() {
    try {
        script::ScriptHost host;
        for (const char* language : {"VBSCRIPT", "JSCRIPT"}) {
            host.setLanguage(language);
            host.Reset();
            // The engine is made only when code comes; empty code proves it can be.
            host.AddCode("");
        }
        return true;
    } catch (const std::exception& e) {
        const auto* error = dynamic_cast<const vb::Error*>(&e);
        ui::MsgBox(std::string(kNeedsScriptHost) + "\r\n\r\n" + JX_INSTALL_NOTES + "\r\n\r\n" +
                       (error ? error->Description() : std::string(e.what())),
                   ui::vbExclamation, ProgramTitle() + kComponentMissing);
        return false;
    }
}

StartupResult Main(const StartupEnvironment& environment) {
    trace::SetProgramName(kProgramName);
    StartupResult result;
    const ProgramArguments arguments = SplitArguments(environment.arguments);
    for (const std::string& option : arguments.runOptions) {
        if (!environment.runOptionNames.contains(RunOptionName(option))) {
            std::cerr << ui::UsageLine({kProgramName, kCommandLineUsage, {}}) << "\n";
            result.status = kUsageStatus;
            return result;
        }
    }
    result.runOptions = arguments.runOptions;

    trace::DebugPrint(kModule, "Main", "Started");
    if (!CheckScriptHost()) {
        result.status = kNoScriptHostStatus;
        return result;
    }
    try {
        ViewerState& viewer = TheViewerState();
        viewer.defaultFolder = CurrentFolder();
        if (viewer.defaultFolder.empty())
            viewer.defaultFolder = files::WithTrailingSeparator(ProgramFolder()) + kSamplesFolder;
        viewer.appFile.clear();
        viewer.viewName.clear();
        viewer.openAtStart = viewer.directoryListNamed = false;
        ApplyCommandLine(ReadCommandLine(arguments.commandLine, viewer.defaultFolder, ApplicationFileExists));
        ReadFontOption("Font", viewer.generalFont);
        ReadFontOption("Font2", viewer.updateFont);
        ReadDisplayOptions(viewer);
        ReadRefreshRate(viewer);
        viewer.classicColor = ReadClassicColor();
        ReadWindowPlacement(environment.screen, viewer.windowLeft, viewer.windowTop, viewer.windowWidth,
                            viewer.windowHeight, viewer.windowState);
        const std::shared_ptr<Application> application = Application::Create(environment.makeMainWindow());
        OpenAtStart(*application);
    } catch (const std::exception& e) {
        ShowStartupError(e);
    }
    trace::DebugPrint(kModule, "Main", "Ended");
    return result;
}

}  // namespace viewer
