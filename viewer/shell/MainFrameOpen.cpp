// Loading and closing an application in the frame, and the data-file watch.
#include "engine/JXaccess.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/DateTime.h"
#include "platform/vb/Strings.h"
#include "repository/JxRepository.h"
#include "select/JXselect.h"
#include "viewer/shell/Application.h"
#include "viewer/shell/FieldHelpers.h"
#include "viewer/shell/FileNames.h"
#include "viewer/shell/Globals.h"
#include "viewer/shell/MainFrame.h"
#include "viewer/shell/RecentList.h"
#include "viewer/shell/RepositoryRefresh.h"
#include "viewer/shell/ScriptMenus.h"
#include "viewer/shell/WindowTexts.h"

namespace viewer {
namespace {

constexpr const char* kDataFileExtension = ".JXD";
constexpr const char* kReadOnlyView = "Read-Only View";
constexpr const char* kCommandLineItems[] = {"mnuLoadRecords",    "mnuSaveView", "mnuSaveReport",
                                             "mnuCreateShortcut", "mnuPrint",    "mnuPrintSetup",
                                             "mnuProperties"};

jxselect::jxScreenTypes ScreenToShow() {
    const int32_t wanted = G().gobjSelect ? G().gobjSelect->ReturnScreen() : jxselect::scrDefault;
    return wanted == jxselect::scrDefault ? G().gintCurrentScreen
                                          : static_cast<jxselect::jxScreenTypes>(wanted);
}

}  // namespace

void MainFrame::OnOpenApplication() {
    Globals& g = G();
    Application& app = *mobjApplicationObject;
    g.gobjRepository = app.RepositoryObject();
    g.gobjSelect = app.SelectObject();
    g.gstrAppTitle = g.gobjRepository ? g.gobjRepository->Title() : "";
    g.gstrAppFile = app.filename();
    g.gobjFilterClass = nullptr;
    if (g.gobjRepository) RefreshRepository();
    SetStatusDataViewIcon(false, false);
    LoadApplication();
    SetCurrentScreen(ScreenToShow());
}

void MainFrame::OnCloseApplication() {
    CloseApplication();
}

void MainFrame::OnRepositoryChange() {
    Globals& g = G();
    g.gintCurrentField = 0;
    g.gintCompareField = 0;
    SetWindowCaption();
    ShowRecordInfo();
    RefreshRepository();
    ResetRefreshTrigger();
    CountViewFilterRows();
    Call(screens.InitControls);
    SetStatusDataViewIcon(mobjApplicationObject->Zoomed(), mobjApplicationObject->Filtered());
    SetCurrentScreen(ScreenToShow());
}

void MainFrame::OnZoom() {
    SetStatusDataViewIcon(mobjApplicationObject->Zoomed(), mobjApplicationObject->Filtered());
    SetCurrentScreen(G().gintCurrentScreen);
}

void MainFrame::OnFilter() {
    SetStatusDataViewIcon(mobjApplicationObject->Zoomed(), mobjApplicationObject->Filtered());
    SetCurrentScreen(G().gintCurrentScreen);
    ShowRecordInfo();
}

void MainFrame::RefreshRepository() {
    RefreshProgress progress;
    progress.setWindowEnabled = [this](bool on) {
        state.enabled = on;
        state.waitCursor = !on;
    };
    if (window.decorateProgress) window.decorateProgress(progress);
    viewer::RefreshRepository(progress);
}

void MainFrame::LoadScriptMenus() {
    for (int i = static_cast<int>(state.MenuArray("mnuScriptMacro").size()) - 1; i > 0; --i)
        state.menus.erase(ArrayItem("mnuScriptMacro", i));
    // Entry 0 stays designed; it must not keep the previous application's procedure.
    MenuItem& first = state.Menu(ArrayItem("mnuScriptMacro", 0));
    first.caption.clear();
    first.tag.clear();
    const std::vector<ScriptMenuEntry> entries = ScriptMenuEntries(G().gobjSelect->GetScriptModules());
    for (size_t i = 0; i < entries.size(); ++i) {
        MenuItem& item = state.menus[ArrayItem("mnuScriptMacro", static_cast<int>(i))];
        item.caption = entries[i].caption;
        item.tag = entries[i].procedure;
        item.visible = true;
    }
    if (!entries.empty()) state.Menu("mnuMacros").visible = true;
    ui::DoEvents();
}

void MainFrame::LoadApplication() {
    Globals& g = G();
    if (!g.gobjRepository) return;
    if (mobjJxRefresh) mobjJxRefresh->setEnabled(false);
    mobjJxRefresh.reset();
    g.gstrDefaultFolder = GetFilePath(g.gstrAppFile);
    LoadScriptMenus();
    for (ToolbarButtonState& button : state.buttons) button.enabled = true;
    openButtonLocked_ = false;
    state.Menu("mnuEdit").visible = true;
    state.Menu("mnuOptions").visible = true;
    for (const char* name : kCommandLineItems) state.Menu(name).enabled = true;
    if (g.gblnOpenAtStart && !g.gblnDirFile) {
        state.Menu("mnuOpenApplication").enabled = false;
        state.Button("Open").enabled = false;
        openItemLocked_ = openButtonLocked_ = true;
    }
    if (!g.gblnOpenAtStart) PutRecentFirst(g.gcolRecentFiles, g.gstrAppFile);
    g.gblnOpenAtStart = false;
    if (!g.gblnDirFile) {
        KeepRecent(g.gcolRecentFiles, kRecentKept);
        LoadRecentMenu();
    }
    mblnCompareTwo = false;
    g.gobjRepository->setCompare(true);
    state.Menu("mnuOptionsCompareSingle").checked = true;
    state.Menu("mnuOptionsCompareDouble").checked = false;
    SetWindowCaption();
    Call(screens.InitControls);
    Call(screens.SetMethodPanel);
    LoadViews();
    state.tabsEnabled = true;
    Controls().setGridEnabled(true);
    state.navigationEnabled = true;
    g.gintCurrentField = g.gobjRepository->LockVar() + 1;
    mlngCurrentRecord = g.gobjRepository->RecordCount();
    state.panels[0].text = g.gobjSelect->ReadOnly() ? kReadOnlyView : g.gstrAppFile;
    CountViewFilterRows();
    StartRefreshTrigger();
    if (screens.ruleTipLoaded && screens.ruleTipLoaded()) Call(screens.ruleTipUpdate);
}

void MainFrame::CloseApplication() {
    Globals& g = G();
    Call(screens.TerminateControls);
    if (g.gobjRepository) g.gobjRepository->setTibSelections(nullptr);
    g.gobjSelect.reset();
    g.gobjRepository.reset();
    mobjJxRefresh.reset();
    g.gobjFilterClass = nullptr;
    Call(screens.releaseTempRepository);
    SetWindowCaption();
    for (size_t i = 0; i < 3; ++i) state.panels[i].text.clear();
    for (int chart = 1; chart <= 3; ++chart) Controls().ClearNavigationItems(chart);
    Call(screens.clearNavigation);
    Controls().ClearGrid();
    g.gintLogHeaderRows = 0;
    g.gintNumericFieldCount = 0;
    g.arrNumericFields.assign(1, 0);
    g.gintCorrelatedFieldCount = 0;
    g.gintCurrentScreen = jxselect::scrLogSheet;
    g.gstrAppTitle.clear();
    g.gstrAppFile.clear();
    g.gstrDefaultFolder.clear();
    g.gstrViewName.clear();
    for (ToolbarButtonState& button : state.buttons) {
        const std::string key = vb::UCase(button.key);
        if (key != "HELP" && key != "OPEN") button.enabled = false;
    }
    state.Menu("mnuEdit").visible = false;
    state.Menu("mnuOptions").visible = false;
    state.Menu("mnuMacros").visible = false;
    for (const char* name : kCommandLineItems) state.Menu(name).enabled = false;
    state.tabsEnabled = false;
    Controls().setGridEnabled(false);
    state.navigationEnabled = false;
}

void MainFrame::SetWindowCaption() {
    state.caption = WindowCaption();
}

void MainFrame::RefreshRateChecks() {
    state.Menu("mnuRefreshNever").checked = false;
    for (MenuItem* item : state.MenuArray("mnuRefreshRate")) item->checked = false;
    const RefreshRateCheck check = CheckedRefreshItem(G().glngRefreshRate);
    if (check.never) state.Menu("mnuRefreshNever").checked = true;
    if (check.rateItem >= 0) state.Menu(ArrayItem("mnuRefreshRate", check.rateItem)).checked = true;
}

void MainFrame::StartRefreshTrigger() {
    auto trigger = std::make_unique<RefreshTrigger>();
    trigger->setEnabled(false);
    trigger->setInterval(G().glngRefreshRate);
    RefreshRateChecks();
    const auto access = G().gobjSelect->JXaccess();
    trigger->setfilename(access->Filename() + kDataFileExtension);
    trigger->setLastWriteTime(G().gobjSelect->LastJXDstamp());
    trigger->FileChanged.Connect([this] { mobjJxRefresh_FileChanged(); });
    mobjJxRefresh = std::move(trigger);
    mobjJxRefresh->setEnabled(true);
}

void MainFrame::mobjJxRefresh_FileChanged() {
    try {
        const bool active = !window.isActive || window.isActive();
        if (!active || G().gintCurrentScreen == jxselect::scrAdd) return;
        RefreshAfterFileChange();
        SetCurrentScreen(G().gintCurrentScreen);
        if (mobjJxRefresh) mobjJxRefresh->setLastWriteTime(mobjJxRefresh->LastReadTime());
    } catch (...) {
        // The change stays pending and is seen again at the next check.
    }
}

void MainFrame::ResetRefreshTrigger() {
    if (!mobjJxRefresh) return;
    mobjJxRefresh->setEnabled(false);
    mobjJxRefresh->setLastWriteTime(G().gobjSelect->LastJXDstamp());
    mobjJxRefresh->setEnabled(true);
}

}  // namespace viewer
