#pragma once
// The main window's own logic (frmMain without its widgets): loading and closing an application,
// the data-file watch, the screen switch, the toolbar, the views and recent-file menus, the status
// bar and the letter keys, all on the plain FrameState that the window layer shows. The screens'
// procedures are entry points that the screen issues fill; empty ones do nothing.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/com/Event.h"
#include "viewer/shell/FrameState.h"
#include "viewer/shell/RefreshTrigger.h"
#include "viewer/shell/RepositoryRefresh.h"

namespace viewer {

class Application;

// The procedures of the screen subsystems that the frame calls.
struct ScreenEntryPoints {
    std::function<void()> InitSplitter, InitLogSheet, ShowLogSheetRecord, InitControlChart, InitRelateChart,
        InitCompareChart, InitReport, InitAdd, InitPrioritize, InitSummary, InitTrieto, InitControls,
        TerminateControls, SetControlFonts, SetMethodPanel, ArrangeControls;
    // Enables or disables the controls in the splitter's panes (and shows them when enabling).
    std::function<void(bool)> setPaneControlsEnabled;
    // The rule tip window: loaded at all, its Update and Hide.
    std::function<bool()> ruleTipLoaded;
    std::function<void()> ruleTipUpdate, ruleTipHide;
    // The log sheet's current grid row and fixed rows, for the record to return to.
    std::function<int32_t()> logSheetRow, logSheetFixedRows;
    // Drops the temporary repository of the Prioritize, Summary and Trieto screens.
    std::function<void()> releaseTempRepository;
    // Clears the navigation bar's items and its selected item.
    std::function<void()> clearNavigation;
    // Gives the focus to the control of a pane (1-based) when it is visible.
    std::function<void(int)> focusPane;
};

// What the frame asks of the window around it.
struct FrameWindow {
    // True while the frame's window is the program's active window and no modal window is open.
    std::function<bool()> isActive;
    // Runs the Open Application, Contents, Index and About menu commands, Print, Var Info, Var Help.
    std::function<void()> openApplicationCommand, helpContents, helpIndex, about;
    std::function<void()> PrintCurrentScreen, ShowVariableInfo, ShowUserHelp;
    // The width of a status-bar picture in twips.
    std::function<int32_t(const std::string& picture)> pictureWidthTwips;
    // The log sheet's background colour.
    std::function<int32_t()> gridBackColor;
    // Adds the progress window to what the statistics refresh shows.
    std::function<void(RefreshProgress&)> decorateProgress;
};

class MainFrame {
public:
    MainFrame();
    ~MainFrame();
    MainFrame(const MainFrame&) = delete;
    MainFrame& operator=(const MainFrame&) = delete;

    FrameState state;
    ScreenEntryPoints screens;
    FrameWindow window;

    // Members as the window keeps them.
    int32_t mlngCurrentRecord = 0;
    int32_t mintNavigationIndex = 0;
    bool mblnScreenChanging = false;
    bool mblnReturnToLog = false;
    bool mblnRangeDisplay = false;
    bool mblnShowTarget = true;
    bool mblnTickMarks = false;
    bool mblnCompareTwo = false;
    bool mblnUpdateCancelled = false;
    bool mblnSwitchingTab = false;
    std::unique_ptr<RefreshTrigger> mobjJxRefresh;

    const std::shared_ptr<Application>& ApplicationObject() const { return mobjApplicationObject; }
    void setApplicationObject(std::shared_ptr<Application> application);

    // Form_Load's steps that concern the frame; an error is shown and ends them.
    void Form_Load();
    void Form_QueryUnload();

    // Loading and closing.
    void OnOpenApplication();
    void OnCloseApplication();
    void OnRepositoryChange();
    void OnZoom();
    void OnFilter();
    void LoadApplication();
    void CloseApplication();
    void SetWindowCaption();
    void RefreshRepository();

    // The watch.
    void StartRefreshTrigger();
    void mobjJxRefresh_FileChanged();
    void ResetRefreshTrigger();

    // Tabs and toolbar.
    bool tabMain_BeforeClick();
    void tabMain_Click();
    // A selection by mouse, key or program: both handlers, also on the selected tab.
    void SelectTab(int index);
    void SetCurrentScreen(int32_t screen);
    void EnableControls(bool enable);
    void RefreshCurrentView();
    void RefreshScreen();
    void tbrMain_ButtonClick(const std::string& key);
    void tbrMain_ButtonDropDown(const std::string& key);
    void tbrMain_ButtonMenuClick(const std::string& buttonKey, const std::string& entryKey);
    void SetRangeDisplay(bool on);

    // Views and recent files.
    void LoadRecentMenu();
    void LoadViews();
    void SelectView(int32_t tab);

    // Status bar.
    void ShowRecordInfo();
    void SetStatusDataViewIcon(bool zoomed, bool filtered);

    // Form_KeyPress: true when the key is swallowed.
    bool Form_KeyPress(char key);

    // The view's own filter rows, counted when it was last executed.
    int32_t viewFilterRows() const { return viewFilterRows_; }

private:
    void Call(const std::function<void()>& entry) const {
        if (entry) entry();
    }
    void EnableWatch();
    void HideRangeControls();
    void RunBranch(const std::string& key);
    void CountViewFilterRows();
    void LoadScriptMenus();
    void RefreshRateChecks();

    std::shared_ptr<Application> mobjApplicationObject;
    std::vector<com::EventConnection> connections_;
    int32_t viewFilterRows_ = 0;
    // The Add screen was refused by the security check: its switch ends where it stands.
    bool addRefused_ = false;
    // An application named on the command line keeps Open Application off for the run, and the
    // Open button off until the next application loads; screen switches respect both.
    bool openItemLocked_ = false;
    bool openButtonLocked_ = false;
};

}  // namespace viewer
