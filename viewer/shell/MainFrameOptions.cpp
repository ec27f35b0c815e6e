// Options menu: the log sheet, summary, chart, compare and Trieto display settings.
#include <string>

#include "charts/control_chart/ChartEnums.h"
#include "repository/JxRepository.h"
#include "viewer/shell/MainFrame.h"
#include "viewer/shell/Options.h"
#include "viewer/shell/ScreenTabs.h"
#include "viewer/shell/ViewerState.h"

namespace viewer {
namespace {

// Carries the display choices of the options menu into the viewer state, the controls and the menu
// checks. A handler stores the new value first, because the screens and charts are rebuilt from
// that state, and then sets the checks to match. Where a setting belongs to one screen, the redraw
// is mostly limited to the case where that screen is showing; the summary handler instead switches
// to its screen.
constexpr int32_t kTargetRow = 1;
constexpr int kControlCharts = 3;
constexpr const char* kWidthItems = "mnuLineWidthNum";

}  // namespace

// The texts are compared, not the pointers, since equal literals need not share an address. A
// chosen name that is not in the list leaves all the items unchecked.
void MainFrame::CheckOneOf(std::initializer_list<const char*> items, const char* chosen) {
    for (const char* item : items) state.Menu(item).checked = std::string(item) == chosen;
}

// Redraws just the charts the current screen shows. A change to the range chart alone touches
// chart 1 on the control and compare screens, and skips charts 1 and 2 on relate and chart 3 on
// prioritize.
void MainFrame::RedrawCharts(bool rangeOnly) {
    switch (viewer.currentScreen) {
        case jxselect::scrControl:
        case jxselect::scrCompare: Controls().Refresh(1); break;
        case jxselect::scrRelate:
            if (rangeOnly) break;
            Controls().Refresh(1);
            Controls().Refresh(2);
            break;
        case jxselect::scrPrioritize:
            if (!rangeOnly) Controls().Refresh(3);
            break;
        default: break;
    }
}

void MainFrame::mnuFreezeCol_Click() {
    // Adding 1 turns a column index into a count: a selection ending at column 2 freezes three
    // columns, 0 to 2.
    Controls().setGridFrozenCols(Controls().GridSelectionLastCol() + 1);
}

void MainFrame::mnuLogShowTarget_Click() {
    viewer.showTarget = !viewer.showTarget;
    Controls().setGridRowHidden(kTargetRow, !viewer.showTarget);
    state.Menu("mnuLogShowTarget").checked = viewer.showTarget;
}

void MainFrame::mnuDisplaySummary_Click(int16_t display) {
    viewer.summaryDisplay = display;
    CheckOneOf({"mnuDisplaySummaryNormal", "mnuDisplaySummaryRules"},
               display == 0 ? "mnuDisplaySummaryNormal" : "mnuDisplaySummaryRules");
    // Selecting the tab rebuilds the summary even when it is already showing. The dereference
    // relies on the tab table having a Summary key.
    SelectTab(*TabIndexOfKey("Summary"));
    SaveDisplayOptions(viewer);
}

void MainFrame::ControlChartStyle_Click(int32_t style) {
    ApplyChartStyle(&ChartLook::ControlChartStyle, "mnuControlChart", style);
    RedrawCharts(false);
}

void MainFrame::RangeChartStyle_Click(int32_t style) {
    ApplyChartStyle(&ChartLook::RangeChartStyle, "mnuRangeChart", style);
    RedrawCharts(true);
}

// The member pointer lets one method set either style. Each chart's look is read, changed in that
// one member and written back whole, so its other settings survive. The items argument is a name
// prefix: "mnuControlChart" gives "mnuControlChartPoints" and so on.
void MainFrame::ApplyChartStyle(int32_t ChartLook::*member, const std::string& items, int32_t style) {
    for (int chart = 1; chart <= kControlCharts; ++chart) {
        ChartLook look = Controls().Look(chart);
        look.*member = style;
        Controls().setLook(chart, look);
    }
    state.Menu(items + "Points").checked = style == jxcharts::CSC_POINTS;
    state.Menu(items + "Lines").checked = style == jxcharts::CSC_LINES;
    state.Menu(items + "Bars").checked = style == jxcharts::CSC_BARS;
}

void MainFrame::mnuRangeDisplayOn_Click() {
    viewer.rangeDisplay = !viewer.rangeDisplay;
    SetRangeDisplay(viewer.rangeDisplay);
    if (viewer.currentScreen == jxselect::scrControl) Controls().Refresh(1);
}

void MainFrame::mnuLineWidthNum_Click(int index) {
    // A lookup with find ignores an index that has no menu item.
    const auto it = state.menus.find(ArrayItem(kWidthItems, index));
    if (it == state.menus.end()) return;
    for (MenuItem* item : state.MenuArray(kWidthItems)) item->checked = false;
    // The width is the number in the item's caption, so a caption of "3" gives lines of width 3.
    // Captions must start with a number, because std::stoi throws otherwise.
    const int32_t width = std::stoi(it->second.caption);
    for (int chart = 1; chart <= kControlCharts; ++chart) {
        ChartLook look = Controls().Look(chart);
        look.LineWidth = width;
        Controls().setLook(chart, look);
    }
    it->second.checked = true;
    RefreshScreen();
}

void MainFrame::mnuControlTickMarks_Click() {
    viewer.tickMarks = !viewer.tickMarks;
    state.Menu("mnuControlTickMarks").checked = viewer.tickMarks;
    RefreshScreen();
}

void MainFrame::mnuOptionsCompare_Click(bool twoVariables) {
    viewer.compareTwo = twoVariables;
    // The repository's flag means the opposite of twoVariables, so it is inverted here, as it is
    // when the compare tab is built.
    if (viewer.repository) viewer.repository->setCompare(!twoVariables);
    CheckOneOf({"mnuOptionsCompareSingle", "mnuOptionsCompareDouble"},
               twoVariables ? "mnuOptionsCompareDouble" : "mnuOptionsCompareSingle");
    if (viewer.currentScreen == jxselect::scrCompare) SetCurrentScreen(jxselect::scrCompare);
}

void MainFrame::mnuTrietoShowPercents_Click() {
    state.trietoShowPercents = !state.trietoShowPercents;
    state.Menu("mnuTrietoShowPercents").checked = state.trietoShowPercents;
    if (viewer.currentScreen == jxselect::scrTrieto) Call(screens.InitTrieto);
}

void MainFrame::mnuTrietoShowInterval_Click() {
    // The stored flag says hide, so its old value is the new value of show: 1 becomes 0 and the
    // menu item gets its check.
    const bool show = viewer.hideTrietoInterval != 0;
    viewer.hideTrietoInterval = show ? 0 : 1;
    state.Menu("mnuTrietoShowInterval").checked = show;
    // The whole tab is selected again, not just InitTrieto, because the panes and the pane that
    // takes the focus depend on whether the interval chart is shown.
    if (viewer.currentScreen == jxselect::scrTrieto) SelectTab(*TabIndexOfKey("Trieto"));
}

}  // namespace viewer
