// The File, Edit, Macros and record menu commands of the main window.
#include "dialogs/DialogSettings.h"
#include "platform/ui/Ui.h"
#include "repository/JxRepository.h"
#include "select/JXselect.h"
#include "viewer/shell/Application.h"
#include "viewer/shell/FileNames.h"
#include "viewer/shell/MainFrame.h"
#include "viewer/shell/SaveDialogs.h"
#include "viewer/shell/ScreenTabs.h"
#include "viewer/shell/ViewerState.h"

namespace viewer {
namespace {

constexpr int kTemplateList = 0;
constexpr const char* kSaveViewTitle = "Save View As...";
constexpr const char* kSaveReportQuestionTitle = "Save Report";
constexpr const char* kExportNew = "EXPORTCSV";
constexpr const char* kExportAppend = "APPENDCSV";
constexpr const char* kReportFilter = "Jexline Reports (*.CSV)|*.CSV";
constexpr const char* kReportDefaultExt = "*.CSV";
constexpr const char* kReportDialogTitle = "Save Report As...";
constexpr const char* kHeadersQuestion = "Include log sheet column headers?";
constexpr const char* kHeadersTitle = "Copy Log Sheet";
constexpr const char* kReportCopied = "Report successfully copied to clipboard.";
constexpr const char* kReportCopiedTitle = "Copy Report";
constexpr const char* kTrietoCopied = "Trieto successfully copied to clipboard.";
constexpr const char* kTrietoCopiedTitle = "Copy Trieto";
// The Add tab's caption for each record action, 1 to 5.
constexpr const char* kActionCaptions[] = {"Add", "Edit", "Insert", "Copy", "Delete"};

}  // namespace

bool MainFrame::HideRuleTip() {
    if (!screens.ruleTipLoaded || !screens.ruleTipLoaded()) return false;
    Call(screens.ruleTipHide);
    return true;
}

void MainFrame::UpdateRuleTip() {
    if (screens.ruleTipLoaded && screens.ruleTipLoaded()) Call(screens.ruleTipUpdate);
}

void MainFrame::mnuOpenApplication_Click() {
    HideRuleTip();
    ui::DoEvents();
    if (refreshWatch) refreshWatch->setEnabled(false);
    const bool failed = mobjApplicationObject->OpenApplication("");
    if (!failed) UpdateRuleTip();
    ResetRefreshTrigger();
}

void MainFrame::mnuCloseApplication_Click() {
    CloseApplication();
}

void MainFrame::mnuRecentFiles_Click(int index) {
    const std::vector<std::string>& recent = viewer.recentFiles;
    if (index < 0 || static_cast<size_t>(index) >= recent.size()) return;
    const std::string file = recent[static_cast<size_t>(index)];
    if (mobjApplicationObject->OpenApplication(file)) return;
    jxdlg::RecentFiles list;
    jxdlg::ReadRecentFiles(list, kTemplateList);
    list.AddFirst(file, "", "", 0, "", 0);
    jxdlg::WriteRecentFiles(list, kTemplateList);
    LoadRecentMenu();
}

void MainFrame::mnuLoadRecords_Click() {
    SelectViewIfAllowed(kSelectTabViews);
}

void MainFrame::mnuSaveView_Click() {
    const uint64_t owner = window.nativeId ? window.nativeId() : 0;
    const std::string name = GetSaveApplicationName(owner, viewer.defaultFolder, "", kSaveViewTitle);
    if (name.empty() || !CanWriteFile(name)) return;
    viewer.repository->setTitle(viewer.repository->Title() + " - " + viewer.select->CurrentViewName());
    viewer.select->SaveRepository(viewer.repository, name);
    // The saved application replaces the old one everywhere: engine, repository, watch and title.
    mobjApplicationObject->setViewName("");
    mobjApplicationObject->OpenApplication(name);
}

std::string MainFrame::ShowSaveReportDialog() {
    ui::FileDialogRequest request;
    request.owner = window.nativeId ? window.nativeId() : 0;
    request.filter = kReportFilter;
    request.defaultExt = kReportDefaultExt;
    request.title = kReportDialogTitle;
    request.initialDir = viewer.defaultFolder;
    request.mustExist = false;
    // An existing report is asked about by the command: replaced or appended to.
    request.overwritePrompt = false;
    const std::optional<std::string> chosen = ui::GetSaveFileName(request);
    return chosen ? TrimNull(*chosen) : std::string();
}

void MainFrame::mnuSaveReport_Click() {
    const std::string name = ShowSaveReportDialog();
    if (name.empty()) return;
    std::string type = kExportNew;
    if (FileExists(name)) {
        const int answer =
            ui::MsgBox(name +
                           " already exists! Would you like to replace the selected report?\r\n"
                           "Selecting 'NO' will append to the existing report.",
                       ui::vbYesNoCancel | ui::vbExclamation, kSaveReportQuestionTitle);
        if (answer == ui::vbCancel) return;
        if (answer == ui::vbNo) type = kExportAppend;
    }
    if (screens.exportReport) screens.exportReport(name, type);
}

void MainFrame::mnuCopyData_Click() {
    switch (viewer.currentScreen) {
        case jxselect::scrLogSheet: {
            const int answer =
                ui::MsgBox(kHeadersQuestion, ui::vbYesNoCancel | ui::vbQuestion, kHeadersTitle);
            if (answer != ui::vbCancel && screens.CopyLogSheet) screens.CopyLogSheet(answer == ui::vbYes);
            break;
        }
        case jxselect::scrReport:
            Call(screens.copyReport);
            ui::MsgBox(kReportCopied, ui::vbInformation, kReportCopiedTitle);
            break;
        case jxselect::scrTrieto:
            Call(screens.copyTrieto);
            ui::MsgBox(kTrietoCopied, ui::vbInformation, kTrietoCopiedTitle);
            break;
        default: break;
    }
}

void MainFrame::mnuScriptMacro_Click(int index) {
    const auto it = state.menus.find(ArrayItem("mnuScriptMacro", index));
    if (it == state.menus.end() || it->second.tag.empty()) return;
    state.waitCursor = true;
    struct Restore {
        FrameState& state;
        ~Restore() { state.waitCursor = false; }
    } restore{state};
    // The entry keeps the procedure's own name: its caption has lost the "MENU" part.
    viewer.select->ExecuteScriptModule(it->second.tag, viewer.select, viewer.repository);
}

void MainFrame::RecordCommand(int32_t action) {
    if (action < 1 || action > 5) return;
    state.updateAction = action;
    const int addTab = *TabIndexOfKey("Add");
    state.tabs[static_cast<size_t>(addTab - 1)].caption = kActionCaptions[action - 1];
    SelectTab(addTab);
}

}  // namespace viewer
