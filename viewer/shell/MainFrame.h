#pragma once
// The main window's own logic (frmMain without its widgets): loading and closing an application,
// the data-file watch, the screen switch, the toolbar, the views and recent-file menus, the status
// bar and the letter keys, all on the plain FrameState that the window layer shows. The screens'
// procedures are entry points that the screen issues fill; empty ones do nothing.
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>

#include "charts/host/StdFont.h"
#include "platform/com/Event.h"
#include "viewer/shell/FrameControls.h"
#include "viewer/shell/FrameState.h"
#include "viewer/shell/PrioritizeModes.h"
#include "viewer/shell/RefreshTrigger.h"
#include "viewer/shell/RepositoryRefresh.h"
#include "viewer/shell/ViewerState.h"

namespace viewer {

class Application;

// The procedures of the screen subsystems that the frame calls.
struct ScreenEntryPoints {
    std::function<void()> InitSplitter, InitLogSheet, ShowLogSheetRecord, InitControlChart, InitRelateChart,
        InitCompareChart, InitReport, InitAdd, SetLogSheetColumnWidths, InitPrioritize, InitSummary,
        InitTrieto, InitControls, TerminateControls, SetControlFonts, SetMethodPanel, ArrangeControls,
        InitCurrentScreen;
    // The compare screen's verdict texts and the Prioritize list's sort on the current variable.
    std::function<void()> ShowCompareStats, SetPrioritizeSortField;
    // Enables or disables the controls in the splitter's panes (and shows them when enabling).
    std::function<void(bool)> setPaneControlsEnabled;
    // The rule tip window: loaded at all, its Update and Hide.
    std::function<bool()> ruleTipLoaded;
    std::function<void()> ruleTipUpdate, ruleTipHide;
    // Loads the rule tip window (Rule Violations On) or unloads it (Off).
    std::function<void()> ruleTipLoad, ruleTipUnload;
    // The log sheet's current grid row and fixed rows, for the record to return to.
    std::function<int32_t()> logSheetRow, logSheetFixedRows;
    // Drops the temporary repository of the Prioritize, Summary and Trieto screens.
    std::function<void()> releaseTempRepository;
    // The controls still to come: the log sheet's copy, the report's export and copy, Trieto's copy.
    std::function<void(bool headers)> CopyLogSheet;
    std::function<void(const std::string& file, const std::string& type)> exportReport;
    std::function<void()> copyReport, copyTrieto;
    // The report's and Trieto's own print: print dialog first, orientation, document name.
    std::function<bool(bool setup, int16_t orientation, const std::string&name)> printReport, printTrieto;
    // The report's page for the web document (its GenerateHTML).
    std::function<std::string()> reportHtml;
    // Puts the hat chart (true) or ControlChart3 into the chart pane when it holds the other kind.
    std::function<void(bool hatChart)> SwapChartPane;
    // Clears the navigation bar's items and its selected item.
    std::function<void()> clearNavigation;
    // Gives the focus to the control of a pane (numbered as the splitter numbers them) when it is
    // visible.
    std::function<void(int)> focusPane;
};

// What the frame asks of the window around it.
struct FrameWindow {
    // True while the frame's window is the program's active window and no modal window is open.
    std::function<bool()> isActive;
    // Runs the Open Application, Contents, Index and About menu commands, Print and Var Info.
    std::function<void()> openApplicationCommand, helpContents, helpIndex, about;
    std::function<void()> PrintCurrentScreen, ShowVariableInfo;
    // Shows the variable information window modally.
    std::function<void()> showVariableInfoWindow;
    // The window's native id, which owns the help engine's window.
    std::function<uint64_t()> nativeId;
    // The width of a status-bar picture in twips.
    std::function<int32_t(const std::string& picture)> pictureWidthTwips;
    // The log sheet's background colour.
    std::function<int32_t()> gridBackColor;
    // The Options menu's modal windows: the date and time formats and the statistics chooser.
    std::function<void()> showDateTimeDialog, showStatisticsDialog;
    // The font dialog with its title, starting from the font; nothing on cancel.
    std::function<std::optional<jxcharts::StdFont>(const std::string& title, const jxcharts::StdFont& font)>
        chooseFont;
    // Adds the progress window to what the statistics refresh shows.
    std::function<void(RefreshProgress&)> decorateProgress;
    // Shows the frame's state in the widgets after a change no window command made: the status
    // bar's record count after the data-file watch's refresh.
    std::function<void()> showState;
};

class MainFrame {
public:
    // The frame works on `viewer`, which outlives it; the window settings in it start anew.
    explicit MainFrame(ViewerState& viewer);
    ~MainFrame();
    MainFrame(const MainFrame&) = delete;
    MainFrame& operator=(const MainFrame&) = delete;

    ViewerState& viewer;
    FrameState state;
    ScreenEntryPoints screens;
    FrameWindow window;
    // The window's controls that the frame sets: the stand-ins until the window gives its own.
    FrameControls& Controls() { return controls_ ? *controls_ : standIns; }
    void setControls(FrameControls* controls) { controls_ = controls; }
    StandInControls standIns;

    // The open application's data-file watch; null while none is open.
    std::unique_ptr<RefreshTrigger> refreshWatch;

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
    // `leaving` is false when the selected tab is selected again: no tab is left, so the log
    // sheet's row is not taken as the current record.
    bool tabMain_BeforeClick(bool leaving);
    void tabMain_Click();
    // A selection by mouse, key or program: both handlers, also on the selected tab.
    void SelectTab(int index);
    void SetCurrentScreen(int32_t screen);
    void EnableControls(bool enable);
    void RefreshCurrentView();
    // After the data file changed: the view executed over the appended records alone when that is
    // all that changed, else RefreshCurrentView.
    void RefreshAfterFileChange();
    // The statistics, the refresh watch and the screen's controls after the view was executed.
    void ShowRefreshedView();
    void RefreshScreen();
    void tbrMain_ButtonClick(const std::string& key);
    void tbrMain_ButtonDropDown(const std::string& key);
    void tbrMain_ButtonMenuClick(const std::string& buttonKey, const std::string& entryKey);
    void SetRangeDisplay(bool on);

    // Views and recent files.
    void LoadRecentMenu();
    void LoadViews();
    void SelectView(int32_t tab);
    // The wizard on that tab, when the security check allows the views function.
    void SelectViewIfAllowed(int32_t tab);
    // The wizard's first tab, the views, and its filter tab.
    static constexpr int32_t kSelectTabViews = 0;
    static constexpr int32_t kSelectTabFilter = 2;

    // Status bar.
    void ShowRecordInfo();
    void SetStatusDataViewIcon(bool zoomed, bool filtered);

    // The rule tip's guard around a modal window: hidden before (true when it was loaded), updated after.
    bool HideRuleTip();
    void UpdateRuleTip();

    // Menu commands.
    void mnuOpenApplication_Click();
    void mnuCloseApplication_Click();
    void mnuRecentFiles_Click(int index);
    void mnuLoadRecords_Click();
    void mnuSaveView_Click();
    void mnuSaveReport_Click();
    // The report's file, "" on cancel.
    std::string ShowSaveReportDialog();
    void mnuCopyData_Click();
    void mnuScriptMacro_Click(int index);
    // Options > Prioritize: the layout (0 Pareto / Chart / Stats, 1 Pareto Only) and the modes.
    void mnuDisplayPrioritize_Click(int16_t display);
    void PrioritizeMode_Click(PrioritizeMode mode);
    // The Options menu (Prioritize apart).
    void mnuFreezeCol_Click();
    void mnuLogShowTarget_Click();
    // 0 Rules / Chart / Stats, 1 Rules Only.
    void mnuDisplaySummary_Click(int16_t display);
    // CSC_POINTS, CSC_LINES or CSC_BARS.
    void ControlChartStyle_Click(int32_t style);
    void RangeChartStyle_Click(int32_t style);
    void mnuRangeDisplayOn_Click();
    // mnuLineWidthNum(index): the width in its caption.
    void mnuLineWidthNum_Click(int index);
    void mnuControlTickMarks_Click();
    void mnuOptionsCompare_Click(bool twoVariables);
    void mnuTrietoShowPercents_Click();
    void mnuTrietoShowInterval_Click();
    void mnuRefreshRate_Click(int index);
    void mnuRefreshNever_Click();
    void mnuRuleViolations_Click(bool on);
    void mnuDateTimeFormats_Click();
    void mnuChooseGeneralFont_Click();
    void mnuChooseUpdateFont_Click();
    void mnuClassicColorScheme_Click();
    void mnuGreyScale_Click();
    void mnuOptStatistics_Click();
    void mnuZoomIn_Click();
    void mnuZoomOut_Click();

    // mnuAddRecord to mnuDeleteRecord: the record action 1 to 5.
    void RecordCommand(int32_t action);

    // Help (the program's help file through the help hook, a variable's document through the shell).
    void mnuHelpContents_Click();
    void mnuHelpIndex_Click();
    void ShowUserHelp();
    // Options > Variable Info: the window for the current variable, then the screen rebuilt.
    void ShowVariableInfo();

    // Form_KeyPress: true when the key is swallowed.
    bool Form_KeyPress(char key);

    // The view's own filter rows, counted when it was last executed.
    int32_t viewFilterRows() const { return viewFilterRows_; }

private:
    void Call(const std::function<void()>& entry) const {
        if (entry) entry();
    }
    void CheckPrioritizeDisplay();
    // Checks the item of `chosen` and unchecks the others of the group.
    void CheckOneOf(std::initializer_list<const char*> items, const char* chosen);
    // Sets the style on the three control charts and checks its item of the group named `items`.
    void ApplyChartStyle(int32_t ChartLook::*member, const std::string& items, int32_t style);
    // The font dialog with its title over `font`; true when a font was chosen and stored under `name`.
    bool ChooseFont(const char* title, jxcharts::StdFont& font, const char* name);
    // Redraws the control charts that show on the current screen; range styles only on two.
    void RedrawCharts(bool rangeOnly);
    void EnableWatch();
    void HideRangeControls();
    void RunBranch(const std::string& key);
    void CountViewFilterRows();
    void LoadScriptMenus();
    void RefreshRateChecks();

    std::shared_ptr<Application> mobjApplicationObject;
    FrameControls* controls_ = nullptr;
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
