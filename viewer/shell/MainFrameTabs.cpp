// The frame's screen switch, toolbar, refresh commands and letter keys.
#include <cctype>

#include "platform/ui/Ui.h"
#include "platform/vb/Strings.h"
#include "repository/JxRepository.h"
#include "select/JXselect.h"
#include "viewer/shell/Application.h"
#include "viewer/shell/FilterRows.h"
#include "viewer/shell/MainFrame.h"
#include "viewer/shell/ScreenTabs.h"
#include "viewer/shell/ViewerState.h"

namespace viewer {
namespace {

// Switches screens and routes toolbar and key commands to them. A switch runs from SelectTab
// through tabMain_BeforeClick, which notes the tab to fall back to in state.tabTag, to
// tabMain_Click, which checks whether the screen may be shown and lets RunBranch build it.
// Building lets window events run, so viewer.screenChanging turns away clicks that arrive
// meanwhile, and the file watch is stopped at the start. The refresh methods reload the data and
// leave showing the screen to their callers.
constexpr const char* kCannotUpdate = "Cannot update current view.";
constexpr const char* kRelateNeedsTwo = "Relationship screen requires a numeric field count greater than 1.";
constexpr const char* kNoChartable = "There are no chartable fields available.";
constexpr const char* kNoChartableTitle = "No Chartable Fields";
constexpr const char* kNoRefreshInUpdate = "Cannot refresh while in update mode.";
// Panes count from 0: the first pane holds the screen's main control, the third Trieto's interval chart.
constexpr int kMainPane = 0;
constexpr int kTrietoIntervalPane = 2;

}  // namespace

void MainFrame::EnableWatch() {
    if (refreshWatch) refreshWatch->setEnabled(true);
}

void MainFrame::HideRangeControls() {
    state.Button("Range").enabled = false;
    state.Menu("mnuFormatRangeChart").visible = false;
    state.navigationVisible = false;
}

// Returns false to turn the click away while another screen is being built. Otherwise it disables
// the pane controls, which tabMain_Click enables again, and records the tab to go back to if the
// new screen is refused.
bool MainFrame::tabMain_BeforeClick(bool leaving) {
    if (viewer.screenChanging) return false;
    if (screens.setPaneControlsEnabled) screens.setPaneControlsEnabled(false);
    if (viewer.returnToLog) {
        state.tabTag = std::to_string(*TabIndexOfKey("Log"));
        viewer.returnToLog = false;
    } else {
        // The selected tab has not been changed yet, so this is the tab being left.
        state.tabTag = std::to_string(state.selectedTab);
        if (leaving && state.selectedTab == 1 && screens.logSheetRow) {
            const int32_t fixed = screens.logSheetFixedRows ? screens.logSheetFixedRows() : 0;
            // Grid rows include the fixed heading rows, while records count from 1. With 2 fixed
            // rows, grid row 2 is record 1 and row 6 is record 5.
            viewer.currentRecord = screens.logSheetRow() - fixed + 1;
            if (viewer.repository) viewer.repository->setCurrentRecord(viewer.currentRecord);
        }
    }
    return true;
}

void MainFrame::SelectTab(int index) {
    if (index < 1 || index > static_cast<int>(state.tabs.size())) return;
    // Selecting the current tab again is allowed and rebuilds its screen; it just does not count
    // as leaving, so the log sheet's row is not read. An index outside 1 to the number of tabs has
    // already been ignored.
    if (!tabMain_BeforeClick(index != state.selectedTab)) return;
    state.selectedTab = index;
    tabMain_Click();
}

void MainFrame::tabMain_Click() {
    if (viewer.screenChanging) return;
    // Tabs count from 1 but the vector from 0, hence the subtraction.
    std::string key = vb::UCase(state.tabs[static_cast<size_t>(state.selectedTab - 1)].key);
    // Undoes the locking done by the add screen. Print and copy are switched off again straight
    // after and stay off until the branch of a screen that supports them turns them on.
    EnableControls(true);
    state.Menu("mnuPrint").enabled = false;
    state.Menu("mnuCopyData").enabled = false;
    // A file change arriving during the switch would refresh the repository under the screen being
    // built.
    if (refreshWatch) refreshWatch->setEnabled(false);
    // Goes back to the noted tab. Its number is parsed before SelectTab runs, because the nested
    // tabMain_BeforeClick overwrites the tag with the refused tab.
    const auto refuse = [this] {
        SelectTab(std::stoi(state.tabTag));
        EnableWatch();
    };
    if (key == "ADD" && viewer.select && viewer.select->ReadOnly()) {
        ui::MsgBox(kCannotUpdate, ui::vbInformation, ProgramTitle());
        return refuse();
    }
    if (key == "RELATE" && viewer.numericFieldCount == 1) {
        ui::MsgBox(kRelateNeedsTwo, ui::vbExclamation, ProgramTitle());
        return refuse();
    }
    if ((key == "PRIORITIZE" || key == "COMPARE" || key == "RELATE" || key == "CONTROL") &&
        viewer.chartableFieldCount == 0) {
        ui::MsgBox(kNoChartable, ui::vbExclamation, kNoChartableTitle);
        SelectTab(1);
        EnableWatch();
        // The nested call has moved to tab 1, and unlike the two refusals above this call goes on,
        // so the key must be read again to match the tab now selected.
        key = vb::UCase(state.tabs[static_cast<size_t>(state.selectedTab - 1)].key);
    }
    state.waitCursor = true;
    state.Menu("mnuFreezeCol").enabled = state.selectedTab == 1;
    // Comparing is off by default; the compare branch sets the flag again from compareTwo.
    if (viewer.repository) viewer.repository->setCompare(false);
    state.Menu("mnuSaveReport").enabled = false;
    Controls().ClearDataSets(1);
    // The add screen leaves the flag alone because its branch may have to select the earlier tab
    // again when access is refused, and a set flag would turn that away.
    if (key != "ADD") viewer.screenChanging = true;
    try {
        RunBranch(key);
    } catch (...) {
        // A screen that fails to build leaves the window usable: its caller reports the error, the
        // tabs take clicks again and the data file is watched again.
        if (screens.setPaneControlsEnabled) screens.setPaneControlsEnabled(true);
        state.waitCursor = false;
        viewer.screenChanging = false;
        EnableWatch();
        throw;
    }
    // The nested tab selection has already built the earlier screen, enabled the panes and
    // restored the cursor, so nothing is left to finish for Add.
    if (key == "ADD" && addRefused_) {
        addRefused_ = false;
        return;
    }
    if (screens.setPaneControlsEnabled) screens.setPaneControlsEnabled(true);
    if (screens.focusPane) {
        if (key == "TRIETO") {
            // With the interval chart hidden there is no third pane to focus, and the focus stays
            // where it is.
            if (viewer.hideTrietoInterval == 0) screens.focusPane(kTrietoIntervalPane);
        } else {
            screens.focusPane(kMainPane);
        }
    }
    if (key == "LOG") Call(screens.ShowLogSheetRecord);
    state.waitCursor = false;
    // Events are let through before the flag is cleared, so clicks queued during the build are
    // dropped instead of starting another switch inside this one. This holds for the screens that
    // set the flag, which excludes Add.
    ui::DoEvents();
    viewer.screenChanging = false;
}

// Builds the screen for an upper-case tab key; an unknown key does nothing. The current screen is
// recorded before the callbacks run. The order of arranging, splitting and initialising differs
// between branches: control and compare, for example, initialise their chart before the controls
// are arranged, while summary and report do so after.
void MainFrame::RunBranch(const std::string& key) {
    auto screen = [this](jxselect::jxScreenTypes s) { viewer.currentScreen = s; };
    auto events = [] { ui::DoEvents(); };
    auto print = [this] { state.Menu("mnuPrint").enabled = true; };
    if (key == "LOG") {
        state.Button("Range").enabled = false;
        state.Menu("mnuFormatRangeChart").visible = false;
        print();
        state.navigationVisible = true;
        screen(jxselect::scrLogSheet);
        Call(screens.InitSplitter);
        const auto left = TabIndexOfKey("Add");
        // The tag still names the tab just left. Coming from Add without cancelling, the records
        // may have changed, so the repository is refreshed and the watch gets a new baseline,
        // which keeps the viewer's own update from being reported as a change from outside.
        if (state.tabTag == std::to_string(*left) && !viewer.updateCancelled) {
            RefreshRepository();
            ResetRefreshTrigger();
        }
        Call(screens.InitLogSheet);
        Call(screens.ArrangeControls);
        state.Menu("mnuCopyData").enabled = true;
    } else if (key == "SUMMARY") {
        HideRangeControls();
        screen(jxselect::scrSummary);
        Call(screens.InitSplitter);
        Call(screens.ArrangeControls);
        events();
        Call(screens.InitSummary);
        print();
        EnableWatch();
    } else if (key == "PRIORITIZE") {
        HideRangeControls();
        screen(jxselect::scrPrioritize);
        Call(screens.ArrangeControls);
        Call(screens.InitSplitter);
        events();
        Call(screens.InitPrioritize);
        print();
        EnableWatch();
    } else if (key == "CONTROL") {
        state.Button("Range").enabled = true;
        state.Menu("mnuFormatRangeChart").visible = true;
        state.navigationVisible = false;
        screen(jxselect::scrControl);
        Call(screens.InitControlChart);
        Call(screens.InitSplitter);
        Call(screens.ArrangeControls);
        events();
        print();
        EnableWatch();
    } else if (key == "RELATE") {
        HideRangeControls();
        screen(jxselect::scrRelate);
        Call(screens.ArrangeControls);
        Call(screens.InitSplitter);
        events();
        Call(screens.InitRelateChart);
        print();
        EnableWatch();
    } else if (key == "COMPARE") {
        HideRangeControls();
        // tabMain_Click has just switched comparing off, so it is set here before the chart is
        // initialised. It is true when one variable is compared and false for two.
        if (viewer.repository) viewer.repository->setCompare(!viewer.compareTwo);
        screen(jxselect::scrCompare);
        Call(screens.InitCompareChart);
        Call(screens.ArrangeControls);
        events();
        Call(screens.InitSplitter);
        print();
        EnableWatch();
    } else if (key == "REPORT") {
        HideRangeControls();
        screen(jxselect::scrReport);
        Call(screens.ArrangeControls);
        Call(screens.InitSplitter);
        events();
        Call(screens.InitReport);
        print();
        state.Menu("mnuCopyData").enabled = true;
        state.Menu("mnuSaveReport").enabled = true;
        EnableWatch();
    } else if (key == "TRIETO") {
        HideRangeControls();
        if (viewer.repository) viewer.repository->setCompare(false);
        screen(jxselect::scrTrieto);
        Call(screens.ArrangeControls);
        Call(screens.InitSplitter);
        events();
        // The field is copied before InitTrieto, so the screen starts with the field current at
        // this moment.
        state.trietoField = viewer.currentField;
        Call(screens.InitTrieto);
        print();
        state.Menu("mnuCopyData").enabled = true;
    } else if (key == "ADD") {
        if (screens.ruleTipLoaded && screens.ruleTipLoaded()) Call(screens.ruleTipHide);
        HideRangeControls();
        screen(jxselect::scrAdd);
        Call(screens.InitSplitter);
        events();
        // Commands and tabs are locked while records are edited; the next tab click unlocks them
        // through EnableControls(true).
        EnableControls(false);
        const std::string letter = ActionLetter(state.updateAction);
        // A missing selection counts as refused. The letter tells CheckSecurity which update
        // action is meant, so access can differ from action to action.
        if (!viewer.select || !viewer.select->CheckSecurity(letter)) {
            state.tabs[static_cast<size_t>(*TabIndexOfKey("Add") - 1)].caption = "Add";
            // The flag tells the outer tabMain_Click that the switch was undone. The nested click
            // does not clear it, since it runs with the key of the earlier tab.
            addRefused_ = true;
            SelectTab(std::stoi(state.tabTag));
            return;
        }
        Call(screens.InitAdd);
        Call(screens.ArrangeControls);
        EnableWatch();
    }
}

// Shows the tab belonging to a screen and ignores a value that has none. The tag is set afterwards
// from the tab really selected, which may be another one if the screen was refused.
void MainFrame::SetCurrentScreen(int32_t screen) {
    const auto index = TabIndexOfScreen(screen);
    if (!index) return;
    SelectTab(*index);
    state.tabTag = std::to_string(state.selectedTab);
}

void MainFrame::EnableControls(bool enable) {
    for (const char* name :
         {"mnuOpenApplication", "mnuLoadRecords", "mnuPrint", "mnuPrintSetup", "mnuPrintPreview",
          "mnuSaveAsBitmap", "mnuSaveAsWebDoc", "mnuOptions", "mnuMacros"})
        state.Menu(name).enabled = enable;
    // The lock is applied after the loop, which has just set Open along with the other items. The
    // toolbar button below is treated in the same way.
    if (openItemLocked_) state.Menu("mnuOpenApplication").enabled = false;
    state.navigationEnabled = enable;
    for (MenuItem* recent : state.MenuArray("mnuRecentFiles")) recent->enabled = enable;
    for (const char* key : {"Open", "Filter", "Zoom", "Range", "Print", "Views"})
        state.Button(key).enabled = enable;
    if (openButtonLocked_) state.Button("Open").enabled = false;
    state.tabsEnabled = enable;
}

void MainFrame::RefreshCurrentView() {
    // Every filter row the Trieto screen added goes, whether or not it removed records.
    RemoveAddedFilterRows(*viewer.select->Where(), viewFilterRows_);
    // The selection runs again without zoom or filter, so the application's filter count and the
    // status icons are cleared along with it.
    mobjApplicationObject->setFilterCount(0);
    viewer.select->Refresh(viewer.repository, false);
    // An access flag of R, in either case, makes the view read-only whatever the refresh left. It
    // must therefore come after the refresh.
    if (!viewer.select->ReadOnly() && vb::UCase(viewer.accessFlags) == "R") viewer.select->setReadOnly(true);
    // The added rows are gone by now, so this count is the baseline for the next comparison in
    // RefreshAfterFileChange.
    CountViewFilterRows();
    SetStatusDataViewIcon(false, false);
    ShowRefreshedView();
}

void MainFrame::RefreshAfterFileChange() {
    // Zoomed or filtered rows, or filter rows the Trieto screen added, go with a whole execution.
    const bool asExecuted = !mobjApplicationObject->Zoomed() && !mobjApplicationObject->Filtered() &&
                            viewer.select->Where()->Count() == viewFilterRows_;
    // Appended records can be read by themselves only if the view is still as executed. With a
    // baseline of 2 filter rows, a third one forces the full refresh, and so does a failed
    // RefreshAppended. The test comes first, so nothing is appended to a zoomed or filtered view.
    if (!asExecuted || !viewer.select->RefreshAppended(viewer.repository)) {
        RefreshCurrentView();
        return;
    }
    ShowRefreshedView();
}

void MainFrame::ShowRefreshedView() {
    // The executed view starts without a current record: the screens go on showing the one the
    // status bar names.
    if (viewer.repository) viewer.repository->setCurrentRecord(viewer.currentRecord);
    RefreshRepository();
    // The watch takes the stamp after the refresh, so the data just loaded does not count as a new
    // change.
    ResetRefreshTrigger();
    Call(screens.InitControls);
    ShowRecordInfo();
    if (screens.ruleTipLoaded && screens.ruleTipLoaded()) Call(screens.ruleTipUpdate);
}

void MainFrame::CountViewFilterRows() {
    viewFilterRows_ = viewer.select ? viewer.select->Where()->Count() : 0;
}

// Rebuilds the current screen in place, without a tab switch and its checks. Every screen handled
// here except compare needs comparing switched off; compare keeps the flag set when its tab was
// built. The summary and add screens are left as they are.
void MainFrame::RefreshScreen() {
    auto single = [this] {
        if (viewer.repository) viewer.repository->setCompare(false);
    };
    switch (viewer.currentScreen) {
        case jxselect::scrLogSheet: single(), Call(screens.InitLogSheet); break;
        case jxselect::scrPrioritize: single(), Call(screens.InitPrioritize); break;
        case jxselect::scrControl: single(), Call(screens.InitControlChart); break;
        case jxselect::scrRelate: single(), Call(screens.InitRelateChart); break;
        case jxselect::scrCompare: Call(screens.InitCompareChart); break;
        case jxselect::scrReport: single(), Call(screens.InitReport); break;
        case jxselect::scrTrieto: single(), Call(screens.InitTrieto); break;
        default: break;
    }
}

void MainFrame::tbrMain_ButtonClick(const std::string& buttonKey) {
    const std::string key = vb::UCase(buttonKey);
    if (key == "OPEN") {
        Call(window.openApplicationCommand);
    } else if (key == "VIEWS" || key == "FILTER") {
        SelectViewIfAllowed(key == "VIEWS" ? kSelectTabViews : kSelectTabFilter);
    } else if (key == "ZOOM") {
        mobjApplicationObject->Zoom();
    } else if (key == "REFRESH") {
        // A refresh would select the add tab again and rebuild it during an update, so the user
        // gets a message instead.
        if (viewer.currentScreen == jxselect::scrAdd) {
            ui::MsgBox(kNoRefreshInUpdate, ui::vbOKOnly, ProgramTitle());
            return;
        }
        RefreshCurrentView();
        SetCurrentScreen(viewer.currentScreen);
        state.Button("Refresh").image = "Refresh";
    } else if (key == "PRINT") {
        Call(window.PrintCurrentScreen);
    } else if (key == "VINFO") {
        Call(window.ShowVariableInfo);
    } else if (key == "QINFO") {
        ShowUserHelp();
    } else if (key == "RANGE") {
        // The button already shows its new position when the click arrives, so that is copied. The
        // menu command instead flips the stored value; both then go through SetRangeDisplay.
        viewer.rangeDisplay = state.Button("Range").pressed;
        SetRangeDisplay(viewer.rangeDisplay);
        if (viewer.currentScreen == jxselect::scrControl) Controls().Refresh(1);
    } else if (key == "HELP") {
        Call(window.helpContents);
    }
}

void MainFrame::tbrMain_ButtonDropDown(const std::string& key) {
    // The list of views is built as it drops down, so it reflects the views existing at that
    // moment.
    if (vb::UCase(key) == "VIEWS") LoadViews();
}

void MainFrame::tbrMain_ButtonMenuClick(const std::string& buttonKey, const std::string& entryKey) {
    const std::string button = vb::UCase(buttonKey), entry = vb::UCase(entryKey);
    if (button == "VIEWS") {
        // For all the entries of this menu, the next tab switch falls back to the log sheet if the
        // screen it asks for is refused.
        viewer.returnToLog = true;
        if (entry == "BMVIEWSMENU") {
            SelectViewIfAllowed(kSelectTabViews);
        } else if (entry == "BMREFRESHVIEW") {
            RefreshCurrentView();
            viewer.returnToLog = true;
            SetCurrentScreen(viewer.currentScreen);
        } else if (entry == "BMDEFAULTVIEW") {
            viewer.viewName.clear();
            ResetRefreshTrigger();
            viewer.returnToLog = true;
            mobjApplicationObject->LoadView("");
            SetWindowCaption();
        } else {
            std::string tag;
            // Keys are compared without regard to case. The loop does not stop at a match, so if
            // two items shared a key the later one's tag would be used.
            for (const ButtonMenuItem& item : state.Button("Views").menu)
                if (vb::UCase(item.key) == entry) tag = item.tag;
            mobjApplicationObject->LoadView(tag);
            SetWindowCaption();
        }
    } else if (button == "ZOOM") {
        if (entry == "ZOOMIN") {
            mobjApplicationObject->Zoom();
        } else if (entry == "ZOOMOUT") {
            RefreshCurrentView();
            viewer.returnToLog = true;
            SetCurrentScreen(viewer.currentScreen);
        }
    } else if (button == "HELP") {
        if (entry == "BMHELPCONTENTS") Call(window.helpContents);
        if (entry == "BMHELPINDEX") Call(window.helpIndex);
        if (entry == "BMHELPABOUT") Call(window.about);
    }
}

// Keeps chart 1, the toolbar button and the menu item in step. It neither stores the setting in
// the viewer state nor redraws; both callers do that themselves.
void MainFrame::SetRangeDisplay(bool on) {
    Controls().setShowRangeChart(1, on);
    ToolbarButtonState& button = state.Button("Range");
    const RangeButtonLook look = RangeButtonFor(on);
    button.pressed = on;
    button.caption = look.caption;
    button.image = look.image;
    MenuItem& item = state.Menu("mnuRangeDisplayOn");
    item.checked = on;
    item.caption = button.caption;
}

// Returns true when the key has been used up. Keys are swallowed while a tab switch is under way,
// so they cannot start a second one.
bool MainFrame::Form_KeyPress(char key) {
    if (viewer.switchingTab) return true;
    // The cast matters because std::toupper is undefined for negative values, which a plain char
    // can hold for characters beyond ASCII.
    const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(key)));
    // V is tested before the tabs are, so it works even with no application open. On the add
    // screen it falls through, and since the tabs are disabled there, the method returns false and
    // leaves the letter to the input.
    if (upper == 'V' && viewer.currentScreen != jxselect::scrAdd) {
        Call(window.ShowVariableInfo);
        return true;
    }
    if (!state.tabsEnabled) return false;
    const auto command = LetterCommandOf(key);
    if (!command) return false;
    if (command->openApplication)
        Call(window.openApplicationCommand);
    else
        SelectTab(command->tab);
    return true;
}

}  // namespace viewer
