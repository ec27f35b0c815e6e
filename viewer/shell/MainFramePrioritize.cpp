// Options > Prioritize: the screen's two layouts and its five ranking modes.
#include "viewer/shell/MainFrame.h"
#include "viewer/shell/Options.h"
#include "viewer/shell/ScreenTabs.h"
#include "viewer/shell/ViewerState.h"

namespace viewer {
namespace {

// Switches the prioritize screen between chart with statistics and Pareto alone, and sets its
// ranking mode. Both handlers change the state before the screen is built from it, and save the
// layout when they change it.
constexpr int16_t kParetoChartStats = 0;
constexpr int16_t kParetoOnly = 1;

}  // namespace

void MainFrame::CheckPrioritizeDisplay() {
    const bool normal = viewer.prioritizeDisplay == kParetoChartStats;
    state.Menu("mnuDisplayPrioritizeNormal").checked = normal;
    state.Menu("mnuDisplayPrioritizePareto").checked = !normal;
}

void MainFrame::mnuDisplayPrioritize_Click(int16_t display) {
    viewer.prioritizeDisplay = display;
    CheckPrioritizeDisplay();
    SelectTab(*TabIndexOfKey("Prioritize"));
    SaveDisplayOptions(viewer);
}

void MainFrame::PrioritizeMode_Click(PrioritizeMode mode) {
    // The columns are set first, since both ways of building the screen below use them.
    ApplyColumnSet(state.Prioritize1, mode);
    const bool hatChart = mode == PrioritizeMode::HatChart;
    // The hat chart needs the chart pane.
    if (hatChart && viewer.prioritizeDisplay == kParetoOnly) {
        viewer.prioritizeDisplay = kParetoChartStats;
        Call(screens.InitSplitter);
        SaveDisplayOptions(viewer);
        CheckPrioritizeDisplay();
    }
    if (viewer.currentScreen != jxselect::scrPrioritize) {
        SelectTab(*TabIndexOfKey("Prioritize"));
        // Selecting the tab has already run InitPrioritize, so going on would build the screen
        // twice.
        return;
    }
    // The Pareto layout has no chart pane to swap.
    if (viewer.prioritizeDisplay == kParetoChartStats && screens.SwapChartPane)
        screens.SwapChartPane(hatChart);
    Call(screens.InitPrioritize);
}

}  // namespace viewer
