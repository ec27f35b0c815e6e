// The frame as designed and what its window's Load sets.
#include <exception>

#include "platform/ui/Ui.h"
#include "platform/vb/Error.h"
#include "platform/vb/Strings.h"
#include "viewer/shell/Application.h"
#include "viewer/shell/MainFrame.h"
#include "viewer/shell/MenuTree.h"
#include "viewer/shell/Options.h"
#include "viewer/shell/PrioritizeModes.h"
#include "viewer/shell/ScreenTabs.h"
#include "viewer/shell/StatusPanels.h"
#include "viewer/shell/ViewerState.h"

namespace viewer {
namespace {

constexpr const char* kDebugProduct = "JX50";
constexpr int32_t kActionAdd = 1;
constexpr int32_t kHeaderBack = 0xD2D2A5;
constexpr int32_t kCentreTop = 3;
constexpr const char* kAddKey = "Add";

std::vector<ButtonMenuItem> MenuOf(const ToolbarButton& button) {
    std::vector<ButtonMenuItem> menu;
    if (std::string(button.key) == "Zoom")
        for (const ButtonMenuEntry& e : kZoomMenu) menu.push_back({e.key, e.text, ""});
    if (std::string(button.key) == "Help")
        for (const ButtonMenuEntry& e : kHelpMenu) menu.push_back({e.key, e.text, ""});
    return menu;
}

// The style item of a chart style: 0 points, 1 lines and points, any other bars.
std::string StyleItem(const std::string& prefix, int32_t style) {
    if (style == 0) return prefix + "Points";
    if (style == 1) return prefix + "Lines";
    return prefix + "Bars";
}

}  // namespace

MainFrame::MainFrame(ViewerState& viewer) : viewer(viewer) {
    static_cast<WindowSettings&>(viewer) = WindowSettings{};
    state.menus = DesignedMenus();
    for (const ToolbarButton& button : kToolbarButtons)
        state.buttons.push_back(
            {button.key, button.caption, button.tooltip, button.style, "", true, false, MenuOf(button)});
    for (const ScreenTab& tab : kScreenTabs)
        if (std::string(tab.key) != kAddKey) state.tabs.push_back({tab.key, tab.caption});
    for (const StatusPanel& panel : kStatusPanels)
        state.panels.push_back({panel.key, panel.tooltip, "", panel.shownAtStart, panel.minimumTwips, ""});
    state.panels.front().widthTwips = kApplicationPanelTwips;
    state.Prioritize1.columns.resize(1);
}

MainFrame::~MainFrame() = default;

void MainFrame::setApplicationObject(std::shared_ptr<Application> application) {
    connections_.clear();
    mobjApplicationObject = std::move(application);
    if (!mobjApplicationObject) return;
    Application& app = *mobjApplicationObject;
    connections_.push_back(app.OnOpenApplication.Subscribe([this] { OnOpenApplication(); }));
    connections_.push_back(app.OnCloseApplication.Subscribe([this] { OnCloseApplication(); }));
    connections_.push_back(app.OnRepositoryChange.Subscribe([this] { OnRepositoryChange(); }));
    connections_.push_back(app.OnZoom.Subscribe([this] { OnZoom(); }));
    connections_.push_back(app.OnFilter.Subscribe([this] { OnFilter(); }));
}

void MainFrame::Form_Load() {
    std::string source = "frmMain";
    try {
        SetWindowCaption();
        for (ToolbarButtonState& button : state.buttons) {
            button.image = button.key;
            const std::string key = vb::UCase(button.key);
            if (key != "HELP" && key != "OPEN") button.enabled = false;
        }
        state.updateAction = kActionAdd;
        viewer.debug = ReadDebugFlag(kDebugProduct);
        state.Menu("mnuReportStats").visible = viewer.debug;
        Controls().setShowNavigationControl(1, true);
        Controls().setShowNavigationControl(2, true);
        // The screen starts in the Out of Spec. mode.
        state.Prioritize1.columns.assign(1, {});
        ApplyColumnSet(state.Prioritize1, PrioritizeMode::OutOfSpec);
        state.Menu("mnuRangeDisplayOn").checked = false;
        state.Menu("mnuControlTickMarks").checked = false;
        viewer.tickMarks = false;
        viewer.compareTwo = false;
        const ChartLook look = Controls().Look(1);
        state.Menu(StyleItem("mnuRangeChart", look.RangeChartStyle)).checked = true;
        state.Menu(StyleItem("mnuControlChart", look.ControlChartStyle)).checked = true;
        state.Menu(viewer.summaryDisplay != 0 ? "mnuDisplaySummaryRules" : "mnuDisplaySummaryNormal")
            .checked = true;
        state
            .Menu(viewer.prioritizeDisplay != 0 ? "mnuDisplayPrioritizePareto" : "mnuDisplayPrioritizeNormal")
            .checked = true;
        viewer.hideTrietoInterval = 0;
        state.Menu("mnuTrietoShowInterval").visible = true;
        state.Menu("mnuTrietoShowInterval").checked = true;
        for (MenuItem* width : state.MenuArray("mnuLineWidthNum"))
            if (width->caption == std::to_string(look.LineWidth)) {
                width->checked = true;
                break;
            }
        state.Menu("mnuClassicColorScheme").checked = viewer.classicColor;
        const std::string about = "About " + ProgramTitle();
        state.Menu("mnuAbout").caption = about;
        for (ButtonMenuItem& entry : state.Button("Help").menu)
            if (entry.key == "bmHelpAbout") entry.text = about;
        state.tabs.push_back({kAddKey, "&Add"});
        state.tabsEnabled = false;
        if (window.gridBackColor) Controls().setGridBackColor(window.gridBackColor());
        viewer.showTarget = true;
        // Rule Violations starts On.
        Call(screens.ruleTipLoad);
        Call(screens.SetControlFonts);
        LoadRecentMenu();
        viewer.currentScreen = jxselect::scrLogSheet;
        Call(screens.InitSplitter);
        if (screens.setPaneControlsEnabled) screens.setPaneControlsEnabled(false);
        Controls().FormatGridHeader(kHeaderBack, kCentreTop, {"Date", "Time"});
        viewer.returnToLog = false;
    } catch (const vb::Error& e) {
        if (!e.Source().empty()) source = e.Source();
        ui::MsgBox("An error has occurred in " + source + ".\r\n" + e.Description(), ui::vbOKOnly,
                   ProgramTitle());
    } catch (const std::exception& e) {
        ui::MsgBox("An error has occurred in " + source + ".\r\n" + e.what(), ui::vbOKOnly, ProgramTitle());
    }
}

void MainFrame::Form_QueryUnload() {
    refreshWatch.reset();
    if (mobjApplicationObject) mobjApplicationObject->CloseApplication();
    setApplicationObject(nullptr);
}

}  // namespace viewer
