#include "viewer/shell/OpenDialogHelper.h"

#include "viewer/shell/Globals.h"
#include "viewer/shell/WindowHooks.h"

namespace viewer {
namespace {

constexpr const char* kOpenCaption = "Begin - Open Application";

}  // namespace

std::string ShowOpenDialog(const std::string& fileName) {
    OpenDialogSettings settings;
    settings.flags = 0;
    settings.WindowCaption = kOpenCaption;
    settings.AppTitle = ProgramTitle();
    settings.InitialPath = G().gstrDefaultFolder;
    settings.ShowVariables = false;
    settings.FileName = fileName;
    const auto& show = InstalledWindowHooks().showOpenDialog;
    const OpenDialogChoice choice = show ? show(settings) : OpenDialogChoice{};
    G().gstrDefaultFolder = choice.Path;
    G().gstrAccessFlags = choice.AccessFlags;
    return choice.FileName;
}

}  // namespace viewer
