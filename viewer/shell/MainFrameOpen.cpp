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
#include "viewer/shell/MainFrame.h"
#include "viewer/shell/RecentList.h"
#include "viewer/shell/RepositoryRefresh.h"
#include "viewer/shell/ScriptMenus.h"
#include "viewer/shell/ViewerState.h"
#include "viewer/shell/WindowTexts.h"

namespace viewer {
namespace {

// Moves an application's repository and selection into the shared viewer state and out again, and
// watches its data file. Opening copies the objects first, refreshes the repository, sets up
// menus, buttons, controls and the watch, and shows a screen last, since the screens are built
// from that state. Closing ends the controls while the objects are still held, then drops them and
// resets the state. When the watch reports a change, the data is refreshed and the current screen
// selected again.
constexpr const char* kDataFileExtension = ".JXD";
constexpr const char* kReadOnlyView = "Read-Only View";
constexpr const char* kCommandLineItems[] = {"mnuLoadRecords",    "mnuSaveView", "mnuSaveReport",
                                             "mnuCreateShortcut", "mnuPrint",    "mnuPrintSetup",
                                             "mnuProperties"};

// A selection without a screen of its own, or no selection at all, counts as scrDefault and leaves
// the viewer on its current screen.
jxselect::jxScreenTypes ScreenToShow(const ViewerState& viewer) {
    const int32_t wanted = viewer.select ? viewer.select->ReturnScreen() : jxselect::scrDefault;
    return wanted == jxselect::scrDefault ? viewer.currentScreen
                                          : static_cast<jxselect::jxScreenTypes>(wanted);
}

}  // namespace

void MainFrame::OnOpenApplication() {
    Application& app = *mobjApplicationObject;
    // The viewer state takes the new objects before anything else runs, because RefreshRepository,
    // LoadApplication and ScreenToShow all read them from there rather than from the application.
    viewer.repository = app.RepositoryObject();
    viewer.select = app.SelectObject();
    viewer.appTitle = viewer.repository ? viewer.repository->Title() : "";
    viewer.appFile = app.filename();
    viewer.filterClass = nullptr;
    if (viewer.repository) RefreshRepository();
    SetStatusDataViewIcon(false, false);
    LoadApplication();
    // This comes last because selecting the tab runs the screen's own callbacks, which need the
    // controls LoadApplication has initialised. It also runs when there is no repository and
    // LoadApplication returned early.
    SetCurrentScreen(ScreenToShow(viewer));
}

void MainFrame::OnCloseApplication() {
    CloseApplication();
}

void MainFrame::OnRepositoryChange() {
    // Field numbers picked in the earlier repository state need not fit the changed one, so both
    // go back to 0.
    viewer.currentField = 0;
    viewer.compareField = 0;
    SetWindowCaption();
    ShowRecordInfo();
    RefreshRepository();
    ResetRefreshTrigger();
    // The filter row count taken here is the baseline that RefreshAfterFileChange later compares
    // with, to tell whether rows have been added since.
    CountViewFilterRows();
    Call(screens.InitControls);
    SetStatusDataViewIcon(mobjApplicationObject->Zoomed(), mobjApplicationObject->Filtered());
    SetCurrentScreen(ScreenToShow(viewer));
}

void MainFrame::OnZoom() {
    SetStatusDataViewIcon(mobjApplicationObject->Zoomed(), mobjApplicationObject->Filtered());
    // Selecting the tab that is already selected still runs the whole tab click, so this rebuilds
    // the screen with the zoomed rows.
    SetCurrentScreen(viewer.currentScreen);
}

void MainFrame::OnFilter() {
    SetStatusDataViewIcon(mobjApplicationObject->Zoomed(), mobjApplicationObject->Filtered());
    SetCurrentScreen(viewer.currentScreen);
    ShowRecordInfo();
}

void MainFrame::RefreshRepository() {
    RefreshProgress progress;
    // One callback keeps two flags opposite: while the window is disabled the wait cursor shows,
    // and enabling the window takes it away.
    progress.setWindowEnabled = [this](bool on) {
        state.enabled = on;
        state.waitCursor = !on;
    };
    // The decorator is optional and runs after the callback is set, so it can extend a progress
    // object that already works by itself.
    if (window.decorateProgress) window.decorateProgress(progress);
    // The namespace is spelled out because the plain name would find this method, which takes no
    // arguments.
    viewer::RefreshRepository(viewer, progress);
}

void MainFrame::LoadScriptMenus() {
    // Entries above 0 go from the highest index down: with three entries, 2 is erased and then 1.
    // The indexes are taken to run without gaps from 0.
    for (int i = static_cast<int>(state.MenuArray("mnuScriptMacro").size()) - 1; i > 0; --i)
        state.menus.erase(ArrayItem("mnuScriptMacro", i));
    // Entry 0 stays designed; it must not keep the previous application's procedure.
    MenuItem& first = state.Menu(ArrayItem("mnuScriptMacro", 0));
    first.caption.clear();
    first.tag.clear();
    const std::vector<ScriptMenuEntry> entries = ScriptMenuEntries(viewer.select->GetScriptModules());
    for (size_t i = 0; i < entries.size(); ++i) {
        // Indexing the map creates an entry that is missing, while index 0 reuses the designed one
        // just cleared.
        MenuItem& item = state.menus[ArrayItem("mnuScriptMacro", static_cast<int>(i))];
        item.caption = entries[i].caption;
        item.tag = entries[i].procedure;
        item.visible = true;
    }
    // Without script entries the menu is not shown here, and CloseApplication hides it again, so
    // one application's macros do not stay on view after closing.
    if (!entries.empty()) state.Menu("mnuMacros").visible = true;
    ui::DoEvents();
}

void MainFrame::LoadApplication() {
    if (!viewer.repository) return;
    // The old watch is stopped and released before any state changes, and the new one starts near
    // the end of this method, so no file change is handled while the application is half loaded.
    if (refreshWatch) refreshWatch->setEnabled(false);
    refreshWatch.reset();
    viewer.defaultFolder = GetFilePath(viewer.appFile);
    LoadScriptMenus();
    for (ToolbarButtonState& button : state.buttons) button.enabled = true;
    openButtonLocked_ = false;
    state.Menu("mnuEdit").visible = true;
    state.Menu("mnuOptions").visible = true;
    for (const char* name : kCommandLineItems) state.Menu(name).enabled = true;
    // An application opened at start with no directory list named locks the Open command. The two
    // flags are needed because EnableControls enables menu items and buttons in bulk on a tab
    // change, and would otherwise bring Open back.
    if (viewer.openAtStart && !viewer.directoryListNamed) {
        state.Menu("mnuOpenApplication").enabled = false;
        state.Button("Open").enabled = false;
        openItemLocked_ = openButtonLocked_ = true;
    }
    // The file opened at start is not put in the recent list. The flag is cleared right after, so
    // it affects this one load and later files are listed.
    if (!viewer.openAtStart) PutRecentFirst(viewer.recentFiles, viewer.appFile);
    viewer.openAtStart = false;
    if (!viewer.directoryListNamed) {
        KeepRecent(viewer.recentFiles, kRecentKept);
        LoadRecentMenu();
    }
    viewer.compareTwo = false;
    // The repository's flag is the inverse of compareTwo, so comparing a single variable sets it
    // to true. The two menu checks below must agree with it.
    viewer.repository->setCompare(true);
    state.Menu("mnuOptionsCompareSingle").checked = true;
    state.Menu("mnuOptionsCompareDouble").checked = false;
    SetWindowCaption();
    Call(screens.InitControls);
    Call(screens.SetMethodPanel);
    LoadViews();
    state.tabsEnabled = true;
    Controls().setGridEnabled(true);
    state.navigationEnabled = true;
    // The first field shown is the one after the locked ones: with a LockVar of 2 the current
    // field is 3.
    viewer.currentField = viewer.repository->LockVar() + 1;
    // The viewer starts at the last record; an empty repository gives a current record of 0.
    viewer.currentRecord = viewer.repository->RecordCount();
    state.panels[0].text = viewer.select->ReadOnly() ? kReadOnlyView : viewer.appFile;
    CountViewFilterRows();
    StartRefreshTrigger();
    if (screens.ruleTipLoaded && screens.ruleTipLoaded()) Call(screens.ruleTipUpdate);
}

void MainFrame::CloseApplication() {
    // The controls are ended before the repository and selection are released, so that their
    // clean-up can still reach both.
    Call(screens.TerminateControls);
    if (viewer.repository) viewer.repository->setTibSelections(nullptr);
    viewer.select.reset();
    viewer.repository.reset();
    refreshWatch.reset();
    viewer.filterClass = nullptr;
    Call(screens.releaseTempRepository);
    SetWindowCaption();
    for (size_t i = 0; i < 3; ++i) state.panels[i].text.clear();
    for (int chart = 1; chart <= 3; ++chart) Controls().ClearNavigationItems(chart);
    Call(screens.clearNavigation);
    Controls().ClearGrid();
    viewer.logHeaderRows = 0;
    viewer.numericFieldCount = 0;
    // The list keeps one zero element instead of becoming empty, so index 0 stays readable while
    // the field count is 0.
    viewer.numericFields.assign(1, 0);
    viewer.statisticsFailures.clear();
    viewer.correlatedFieldCount = 0;
    viewer.currentScreen = jxselect::scrLogSheet;
    viewer.appTitle.clear();
    viewer.appFile.clear();
    viewer.defaultFolder.clear();
    viewer.viewName.clear();
    for (ToolbarButtonState& button : state.buttons) {
        const std::string key = vb::UCase(button.key);
        // Help and Open are left as they are rather than enabled, so an Open button that was
        // locked stays locked after closing.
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
    state.caption = WindowCaption(viewer);
}

void MainFrame::RefreshRateChecks() {
    // All checks are cleared first, so at most the item matching the current rate ends up checked.
    // A negative rateItem means that no rate item fits, and then none is checked.
    state.Menu("mnuRefreshNever").checked = false;
    for (MenuItem* item : state.MenuArray("mnuRefreshRate")) item->checked = false;
    const RefreshRateCheck check = CheckedRefreshItem(viewer.refreshRate);
    if (check.never) state.Menu("mnuRefreshNever").checked = true;
    if (check.rateItem >= 0) state.Menu(ArrayItem("mnuRefreshRate", check.rateItem)).checked = true;
}

// The watch is set up disabled in a local pointer and enabled only once its interval, file, time
// stamp and handler are all in place, so a check cannot run against half of its settings.
void MainFrame::StartRefreshTrigger() {
    auto trigger = std::make_unique<RefreshTrigger>();
    trigger->setEnabled(false);
    trigger->setInterval(viewer.refreshRate);
    RefreshRateChecks();
    const auto access = viewer.select->JXaccess();
    // The extension is appended, not exchanged: a file name of "data" is watched as "data.JXD".
    trigger->setfilename(access->Filename() + kDataFileExtension);
    trigger->setLastWriteTime(viewer.select->LastJXDstamp());
    // The handler captures the frame. The frame owns the watch through refreshWatch, and resetting
    // that pointer on close ends the connection too.
    trigger->FileChanged.Connect([this] { mobjJxRefresh_FileChanged(); });
    refreshWatch = std::move(trigger);
    refreshWatch->setEnabled(true);
}

void MainFrame::mobjJxRefresh_FileChanged() {
    try {
        const bool active = !window.isActive || window.isActive();
        // A missing isActive callback counts as active. Returning here leaves the last write time
        // alone, so a change seen while the window is inactive or the add screen is open stays
        // pending until a later check.
        if (!active || viewer.currentScreen == jxselect::scrAdd) return;
        RefreshAfterFileChange();
        SetCurrentScreen(viewer.currentScreen);
        Call(window.showState);
        // The watch is tested again because selecting the screen lets window events run, and
        // closing the application among them would have released it. Moving the write time forward
        // marks the change as handled.
        if (refreshWatch) refreshWatch->setLastWriteTime(refreshWatch->LastReadTime());
    } catch (...) {
        // The change stays pending and is seen again at the next check.
    }
}

// Takes the selection's present stamp as the new baseline, so data the viewer has just read is not
// reported as a change. The watch is off while the stamp is replaced and is left enabled even if
// it was disabled before.
void MainFrame::ResetRefreshTrigger() {
    if (!refreshWatch) return;
    refreshWatch->setEnabled(false);
    refreshWatch->setLastWriteTime(viewer.select->LastJXDstamp());
    refreshWatch->setEnabled(true);
}

}  // namespace viewer
