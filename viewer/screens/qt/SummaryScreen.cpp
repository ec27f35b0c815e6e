/*
 * Fills the summary list from the viewer's repository and answers clicks in it. A field click
 * makes that variable current and, unless only the rules are displayed, rebuilds the small chart
 * and the statistics for it. The current field travels through the viewer state, so it has to be
 * stored before the recent chart is built.
 */
#include "viewer/screens/qt/SummaryScreen.h"

#include "charts/control_chart/qt/ControlChart.h"
#include "charts/statbox/qt/StatBox.h"
#include "charts/summary/qt/Summary.h"
#include "platform/qt/Splitter.h"
#include "viewer/screens/SummarySymbols.h"
#include "viewer/screens/TempRepository.h"
#include "viewer/screens/qt/ScreenSet.h"
#include "viewer/screens/qt/TempRepositoryChart.h"
#include "viewer/shell/ViewerState.h"
#include "viewer/shell/qt/frmMain.h"

namespace viewer::qt {
namespace {

constexpr int kChartPane = 1;
constexpr int16_t kRulesChartStats = 0;
constexpr int16_t kRulesOnly = 1;
constexpr int16_t kRankedRange = 2;
constexpr const char* kRangeButton = "Range";

}  // namespace

SummaryScreen::SummaryScreen(ScreenSet& screens, TempRepositoryChart& recent, ViewerState& viewer)
    : QObject(&screens), screens_(screens), viewer_(viewer), recent_(recent) {
    screens_.Frame().screens.InitSummary = [this] { InitSummary(); };
    jxcharts::qt::Summary& list = screens_.Summary1();
    connections_.push_back(
        list.FieldClick.Subscribe([this](int32_t, int32_t FieldIndex) { Summary1_FieldClick(FieldIndex); }));
    connections_.push_back(
        list.SymbolClick.Subscribe([this](int32_t Index) { Summary1_SymbolClick(Index); }));
}

void SummaryScreen::InitSummary() {
    if (!viewer_.repository) return;
    WithWindowDisabled(screens_, [this] { BuildSummary(); });
}

// Selects field 0, which Summary1_FieldClick treats as no variable, so the chart stops showing the
// last pick. A chart without a repository is left as it is.
void SummaryScreen::UnbindRecentChart() {
    jxcharts::qt::ControlChart& chart = screens_.ControlChart(3);
    if (!chart.Repository()) return;
    chart.setDataFieldIndex(0);
    chart.Refresh();
}

void SummaryScreen::BuildSummary() {
    // Runs before the list is given the repository, so the list reads the range as this call
    // leaves it.
    CompleteWorkingRange(*viewer_.repository);
    jxcharts::qt::Summary& list = screens_.Summary1();
    list.setRepository(viewer_.repository);
    list.setSelection(kRankedRange);
    screens_.Frame().state.Button(kRangeButton).enabled = false;
    if (viewer_.summaryDisplay == kRulesChartStats) {
        jxcharts::qt::ControlChart& chart = screens_.ControlChart(3);
        chart.setShowNavigationControl(false);
        chart.setShowAxisBar(true);
        chart.setTibsEnabled(false);
        chart.setTibsVisible(false);
        UnbindRecentChart();
        jxqt::Splitter& split = screens_.Window().ssSplit();
        // The count is tested first, so that pane 1 is asked for only when it exists.
        if (split.Count() > kChartPane && split.Control(kChartPane) == &chart) {
            UnbindRecentChart();
            screens_.StatBox1().StatColumns()->Clear();
            screens_.StatBox1().Refresh();
        }
    }
    list.Refresh();
    // Rows count from 0, so a list with a single row has no row 1 to select.
    if (list.Rows() > 1) list.setRow(1);
}

void SummaryScreen::Summary1_FieldClick(int32_t FieldIndex) {
    if (FieldIndex == 0) return;
    viewer_.currentField = static_cast<int16_t>(FieldIndex);
    if (!viewer_.repository) return;
    viewer_.repository->setCurrentField(viewer_.currentField);
    // Build binds the new repository and Show then selects its field and draws, so their order
    // matters.
    if (viewer_.summaryDisplay != kRulesOnly) {
        recent_.Build(RecentLimitPolicy::Summary);
        recent_.Show();
        screens_.InitStatBox();
        screens_.SetMethodPanel();
    }
    screens_.UpdateRuleTip();
    screens_.Window().Sync();
}

void SummaryScreen::Summary1_SymbolClick(int32_t Index) {
    jxcharts::qt::ControlChart& chart = screens_.ControlChart(3);
    if (viewer_.summaryDisplay != kRulesChartStats || !chart.Repository() || !viewer_.repository) return;
    // The chart holds only recent records, so both record counts are needed to turn the symbol's
    // index into a cursor position.
    chart.SetCursorIndex(
        SummarySymbolCursor(chart.Repository()->RecordCount(), Index, viewer_.repository->RecordCount()),
        true);
}

}  // namespace viewer::qt
