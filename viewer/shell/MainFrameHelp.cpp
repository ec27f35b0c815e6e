// The help the main window offers: the program's help file, a variable's own help document and
// the variable information window.
#include "platform/ui/Ui.h"
#include "repository/JxRepository.h"
#include "viewer/shell/MainFrame.h"
#include "viewer/shell/ViewerState.h"

namespace viewer {
namespace {

constexpr const char* kKeywordPrompt = "[Enter a keyword]";
constexpr const char* kUserHelpTitle = "User Help";
constexpr const char* kNoUserHelp = "User help unavailable.";
constexpr const char* kOpenVerb = "OPEN";

// The shell's refusals that the user is told about; any other answer says nothing.
std::string ShellRefusal(int answer, const std::string& file) {
    switch (answer) {
        case ui::kShellOutOfResources: return "The system is out of memory or resources.";
        case ui::kShellFileNotFound: return "The specified help file could not be found.";
        case ui::kShellPathNotFound: return "The specified file path could not be found.";
        case ui::kShellNoAssociation:
            return "The system could not find an associated application for filename '" + file + "'.";
        default: return {};
    }
}

}  // namespace

void MainFrame::mnuHelpContents_Click() {
    ui::ShowHelp({HelpFile(), ui::HelpCommand::contents, "", 0, window.nativeId ? window.nativeId() : 0});
}

void MainFrame::mnuHelpIndex_Click() {
    ui::ShowHelp(
        {HelpFile(), ui::HelpCommand::keyword, kKeywordPrompt, 0, window.nativeId ? window.nativeId() : 0});
}

void MainFrame::ShowUserHelp() {
    if (viewer.currentScreen == jxselect::scrAdd) viewer.currentField = state.updateCurrentCol;
    if (!viewer.repository || viewer.currentField <= 0 ||
        viewer.currentField > viewer.repository->Fields()->Count())
        return;
    const std::string file = viewer.repository->Fields()->Item(viewer.currentField)->HelpFile();
    if (file.empty()) {
        ui::MsgBox(kNoUserHelp, ui::vbInformation, kUserHelpTitle);
        return;
    }
    ui::ShellOpenRequest request;
    request.verb = kOpenVerb;
    request.file = file;
    request.folder = viewer.defaultFolder;
    const std::string refusal = ShellRefusal(ui::ShellOpen(request), file);
    if (!refusal.empty()) ui::MsgBox(refusal, ui::vbExclamation, kUserHelpTitle);
}

void MainFrame::ShowVariableInfo() {
    const bool tip = HideRuleTip();
    if (viewer.currentScreen == jxselect::scrAdd) viewer.currentField = state.updateCurrentCol;
    if (viewer.currentField != 0) Call(window.showVariableInfoWindow);
    switch (viewer.currentScreen) {
        case jxselect::scrLogSheet: Call(screens.ShowLogSheetRecord); break;
        case jxselect::scrPrioritize: Call(screens.InitPrioritize); break;
        case jxselect::scrControl: Call(screens.InitControlChart); break;
        case jxselect::scrRelate: Call(screens.InitRelateChart); break;
        case jxselect::scrCompare: Call(screens.InitCompareChart); break;
        case jxselect::scrReport: Call(screens.InitReport); break;
        default: break;
    }
    if (tip) UpdateRuleTip();
}

}  // namespace viewer
