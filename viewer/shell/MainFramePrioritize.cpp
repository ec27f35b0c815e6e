// Options > Prioritize: the screen's two layouts and its five ranking modes.
#include "viewer/shell/Globals.h"
#include "viewer/shell/MainFrame.h"
#include "viewer/shell/Options.h"
#include "viewer/shell/ScreenTabs.h"

namespace viewer {
namespace {

constexpr int16_t kParetoChartStats = 0;
constexpr int16_t kParetoOnly = 1;

}  // namespace

void MainFrame::CheckPrioritizeDisplay() {
    const bool normal = G().gintPrioritizeDisplay == kParetoChartStats;
    state.Menu("mnuDisplayPrioritizeNormal").checked = normal;
    state.Menu("mnuDisplayPrioritizePareto").checked = !normal;
}

void MainFrame::mnuDisplayPrioritize_Click(int16_t display) {
    G().gintPrioritizeDisplay = display;
    CheckPrioritizeDisplay();
    SelectTab(*TabIndexOfKey("Prioritize"));
    SaveDisplayOptions();
}

void MainFrame::PrioritizeMode_Click(PrioritizeMode mode) {
    Globals& g = G();
    ApplyColumnSet(state.Prioritize1, mode);
    const bool hatChart = mode == PrioritizeMode::HatChart;
    // The hat chart needs the chart pane.
    if (hatChart && g.gintPrioritizeDisplay == kParetoOnly) {
        g.gintPrioritizeDisplay = kParetoChartStats;
        Call(screens.InitSplitter);
        SaveDisplayOptions();
        CheckPrioritizeDisplay();
    }
    if (g.gintCurrentScreen != jxselect::scrPrioritize) {
        SelectTab(*TabIndexOfKey("Prioritize"));
        return;
    }
    if (g.gintPrioritizeDisplay == kParetoChartStats && screens.SwapChartPane)
        screens.SwapChartPane(hatChart);
    Call(screens.InitPrioritize);
}

}  // namespace viewer
