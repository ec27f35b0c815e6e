/*
 * Drives the ranked list, the chart pane beside it and the statistics box. The constructor
 * registers two entry points in the frame and subscribes to the list's events, so later work
 * starts from the frame or from the list. A build hands the list its repository, then columns,
 * then items, and then refreshes it; the completion handler fits the chart pane to the columns and
 * empties it when no rows are left. A click on a row puts the field into the shared viewer state,
 * and the charts, the statistics box and the rule tip are brought up to date from there.
 */
#include "viewer/screens/qt/PrioritizeScreen.h"

#include <algorithm>

#include "charts/control_chart/qt/ControlChart.h"
#include "charts/hatchart/qt/HatChart.h"
#include "charts/prioritize/PrioritizeColumns.h"
#include "charts/prioritize/PrioritizeItems.h"
#include "charts/prioritize/qt/Prioritize.h"
#include "charts/statbox/qt/StatBox.h"
#include "platform/qt/Splitter.h"
#include "viewer/screens/ControlSetup.h"
#include "viewer/screens/FilterClass.h"
#include "viewer/screens/FilterSearch.h"
#include "viewer/screens/PrioritizeColumnRules.h"
#include "viewer/screens/qt/FilterDialog.h"
#include "viewer/screens/qt/ScreenSet.h"
#include "viewer/screens/qt/TempRepositoryChart.h"
#include "viewer/shell/ColorHelpers.h"
#include "viewer/shell/RepositoryRefresh.h"
#include "viewer/shell/ViewerState.h"
#include "viewer/shell/qt/frmMain.h"

namespace viewer::qt {
namespace {

// Panes count from 0, so the splitter must hold at least two before this one may be asked for;
// PaneEmpty makes that test.
constexpr int kChartPane = 1;
constexpr int16_t kParetoOnly = 1;
constexpr int16_t kRankedRange = 2;
constexpr int32_t kRecentField = 1;
constexpr const char* kRangeButton = "Range";

bool ParetoOnly(const ViewerState& viewer) {
    return viewer.prioritizeDisplay == kParetoOnly;
}

}  // namespace

// The screen set is the Qt parent and deletes this object, so the set's constructor can drop the
// pointer. The lambdas in the frame capture `this` and are valid only as long as the object lives.
PrioritizeScreen::PrioritizeScreen(ScreenSet& screens, TempRepositoryChart& recent, ViewerState& viewer)
    : QObject(&screens), screens_(screens), viewer_(viewer), recent_(recent) {
    ScreenEntryPoints& entries = screens_.Frame().screens;
    entries.InitPrioritize = [this] { InitPrioritize(); };
    entries.SetPrioritizeSortField = [this] { SetPrioritizeSortField(); };
    ConnectEvents();
}

void PrioritizeScreen::ConnectEvents() {
    jxcharts::qt::Prioritize& list = screens_.Prioritize1();
    connections_.push_back(list.FieldClick.Subscribe(
        [this](int32_t, int32_t FieldIndex) { Prioritize1_FieldClick(FieldIndex); }));
    connections_.push_back(list.OnRefreshComplete.Subscribe([this] { Prioritize1_OnRefreshComplete(); }));
    connections_.push_back(
        list.StatChanged.Subscribe([this](int32_t, int16_t) { Prioritize1_StatChanged(); }));
    connections_.push_back(list.FilterClicked.Subscribe([this] { Prioritize1_FilterClicked(); }));
}

// BuildPrioritize dereferences the repository without a test, so this check has to stand before
// every build.
void PrioritizeScreen::InitPrioritize() {
    if (!viewer_.repository) return;
    WithWindowDisabled(screens_, [this] { BuildPrioritize(); });
}

void PrioritizeScreen::BuildPrioritize() {
    jxrep::JxRepository& repository = *viewer_.repository;
    jxcharts::qt::Prioritize& list = screens_.Prioritize1();
    jxcharts::qt::ControlChart& chart = screens_.ControlChart(3);
    CompleteWorkingRange(repository);
    list.setRepository(viewer_.repository);
    screens_.Frame().state.Button(kRangeButton).enabled = false;
    // A chart left from an earlier pick is put on field 0, so it does not go on showing that
    // variable beside a new list.
    if (chart.Repository()) {
        chart.setDataFieldIndex(0);
        chart.Refresh();
    }
    // The columns come first because the statistic choice works on them, and the items come before
    // the refresh because the refresh ranks them.
    ApplyColumnCommands();
    ApplyStatisticChoice(*list.PrioritizeColumns(), list.ColumnCount(), repository);
    LoadItems();
    list.Refresh();
    // The list ends a refresh without items early, before its completion event.
    if (list.PrioritizeItems()->Count() == 0) Prioritize1_OnRefreshComplete();
    list.setVisible(true);
    // Has to follow the refresh: it acts only when the list has rows, and a first build has none
    // until then.
    SetPrioritizeSortField();
    if (!ParetoOnly(viewer_)) CheckChartPane();
}

// Two counters decide what is copied. With setsWritten at 3 and appliedSets_ at 2 the columns are
// copied and 3 is stored; the next build finds 3 against 3 and returns. If rangeAndLabelsNamed did
// not move with the set, only column types and statistics are copied.
void PrioritizeScreen::ApplyColumnCommands() {
    const PrioritizeStandIn& commanded = screens_.Frame().state.Prioritize1;
    if (commanded.columns.empty() || commanded.setsWritten == appliedSets_) return;
    // Only Out of Spec. names the range, the labels and the colours; the others leave the list's own.
    const bool namesRangeAndColors = commanded.rangeAndLabelsNamed != appliedRangeAndLabels_;
    jxcharts::qt::Prioritize& list = screens_.Prioritize1();
    const jxcharts::PrioritizeColumnsPtr& columns = list.PrioritizeColumns();
    // The smaller count wins: 8 commanded columns on a list with 6 give 6, so the loop neither
    // reads past the vector nor asks for a column the list lacks.
    const int32_t count = std::min<int32_t>(static_cast<int32_t>(commanded.columns.size()), columns->Count());
    list.setColumnCount(static_cast<int16_t>(count));
    if (namesRangeAndColors) {
        // A selection of 0 means the command named no range, and the list keeps its own.
        if (commanded.selection != 0) list.setSelection(static_cast<int16_t>(commanded.selection));
        list.setLabelType(commanded.labelType);
    }
    // The list's columns count from 1 and the commanded vector from 0, so column 1 takes element
    // 0.
    for (int32_t i = 1; i <= count; ++i) {
        const PrioritizeColumnStandIn& from = commanded.columns[static_cast<size_t>(i - 1)];
        const jxcharts::PrioritizeColumnPtr column = columns->Item(vb::Variant(i));
        if (namesRangeAndColors) {
            column->setBackColor(from.backColor);
            column->setForeColor(from.foreColor);
        }
        column->setColumnType(from.columnType);
        column->setStatistic(from.statistic);
    }
    // Stored only after the last column, so a copy broken off by an exception is made again at the
    // next build.
    appliedSets_ = commanded.setsWritten;
    appliedRangeAndLabels_ = commanded.rangeAndLabelsNamed;
}

// Starts from an empty collection, so repeated builds add no field twice. Fields whose statistics
// failed are left out, which can leave the list empty even when the filter lets some through.
void PrioritizeScreen::LoadItems() {
    const jxcharts::PrioritizeItemsPtr& items = screens_.Prioritize1().PrioritizeItems();
    items->Clear();
    for (const int32_t field : PrioritizeFieldIndexes(*viewer_.repository, CurrentFilter(viewer_)))
        if (!StatisticsFailed(viewer_, field)) items->Add("")->setDataFieldIndex(field);
}

// First fits the kind of chart to the columns, then fills or empties it. What the pane holds is
// asked anew after the swaps, because a swap may have changed it.
void PrioritizeScreen::CheckChartPane() {
    const bool hat = HasHatChartColumns();
    if (hat && PaneHoldsControlChart()) SwapChartPane(true);
    if (!hat && PaneHoldsHatChart()) SwapChartPane(false);
    if (PaneHoldsControlChart()) {
        if (ListedCount() != 0) {
            screens_.InitStatBox();
            return;
        }
        jxcharts::qt::ControlChart& chart = screens_.ControlChart(3);
        if (chart.Repository()) {
            chart.setDataFieldIndex(0);
            chart.Refresh();
        }
        screens_.StatBox1().Clear();
        screens_.StatBox1().Refresh();
    } else if (PaneHoldsHatChart()) {
        jxcharts::qt::HatChart& hatChart = screens_.HatChart1();
        // The repository is missing here after Prioritize1_OnRefreshComplete took it away for an
        // empty list.
        if (!hatChart.Repository()) hatChart.setRepository(viewer_.repository);
        hatChart.setSelectionIndex(kRankedRange);
        hatChart.Refresh();
    }
}

void PrioritizeScreen::SetPrioritizeSortField() {
    jxcharts::qt::Prioritize& list = screens_.Prioritize1();
    if (ListedCount() != 0) list.setSortFieldIndex(viewer_.currentField);
}

// After a ranking of 12 rows, a filter that passes no field leaves ItemCount at 12, while this
// gives 0.
int32_t PrioritizeScreen::ListedCount() {
    jxcharts::qt::Prioritize& list = screens_.Prioritize1();
    // Without items the list keeps the rows of its last ranking.
    return list.PrioritizeItems()->Count() == 0 ? 0 : list.ItemCount();
}

bool PrioritizeScreen::HasHatChartColumns() {
    jxcharts::qt::Prioritize& list = screens_.Prioritize1();
    // The `viewer::` is needed: without it the name finds this member, which takes no arguments.
    return viewer::HasHatChartColumns(*list.PrioritizeColumns(), list.ColumnCount());
}

bool PrioritizeScreen::PaneEmpty() const {
    jxqt::Splitter& split = screens_.Window().ssSplit();
    // The count is tested first, so Control is not called for a pane that does not exist.
    return split.Count() <= kChartPane || !split.Control(kChartPane);
}

// The kind is read from the control itself and not from a flag, so it stays right when other code
// changes the pane. An empty pane makes both this and PaneHoldsControlChart false.
bool PrioritizeScreen::PaneHoldsHatChart() const {
    return !PaneEmpty() &&
           dynamic_cast<jxcharts::qt::HatChart*>(screens_.Window().ssSplit().Control(kChartPane)) != nullptr;
}

bool PrioritizeScreen::PaneHoldsControlChart() const {
    return !PaneEmpty() && dynamic_cast<jxcharts::qt::ControlChart*>(
                               screens_.Window().ssSplit().Control(kChartPane)) != nullptr;
}

void PrioritizeScreen::SwapChartPane(bool hatChart) {
    const ScreenEntryPoints& entries = screens_.Frame().screens;
    // The entry point may be unset, and then the pane stays as it is.
    if (entries.SwapChartPane) entries.SwapChartPane(hatChart);
}

// Builds the temporary repository, replaces the chart's data sets with a single one and shows the
// result last. Outside grey scale the colours come from viewer_.repository, so callers must have
// checked it; Prioritize1_FieldClick does.
void PrioritizeScreen::ShowRecentChart() {
    recent_.Build(RecentLimitPolicy::Prioritize);
    jxcharts::qt::ControlChart& chart = screens_.ControlChart(3);
    chart.setMultiLine(false);
    chart.DataSets()->Clear();
    chart.DataSets()->Add("", kRecentField, 0, 0);
    // Data sets count from 1, and after the Clear above the set just added is number 1.
    const jxcharts::ChartDataSetPtr set = chart.DataSets()->Item(vb::Variant(1));
    set->setVisible(true);
    const jxrep::jxChartColorsPtr colors = screens_.Frame().state.Menu("mnuGreyScale").checked
                                               ? GetGreyScaleColors()
                                               : viewer_.repository->ApplicationColors();
    set->setLineColor(colors->ChartLineColor());
    set->setPointColor(colors->ChartPointColor());
    recent_.Show();
}

void PrioritizeScreen::ClearStatBox() {
    jxcharts::qt::StatBox& box = screens_.StatBox1();
    box.setRepository(nullptr);
    for (const jxcharts::StatColumnPtr& column : *box.StatColumns()) column->setCaption("");
    box.Clear();
    box.Refresh();
}

void PrioritizeScreen::Prioritize1_FieldClick(int32_t FieldIndex) {
    // Stored before the repository is tested, so the pick is remembered even without one. The cast
    // keeps 16 bits, so field indexes must not exceed 32767.
    viewer_.currentField = static_cast<int16_t>(FieldIndex);
    if (!viewer_.repository) return;
    viewer_.repository->setCurrentField(viewer_.currentField);
    if (!ParetoOnly(viewer_)) {
        if (screens_.Window().ssSplit().Count() <= 1) return;
        if (PaneHoldsHatChart()) {
            jxcharts::qt::HatChart& hatChart = screens_.HatChart1();
            if (!hatChart.Repository()) hatChart.setRepository(viewer_.repository);
            hatChart.setDataFieldIndex(viewer_.currentField);
            hatChart.Refresh();
            screens_.InitStatBox();
            return;
        }
        ShowRecentChart();
        screens_.InitStatBox();
        screens_.SetMethodPanel();
    }
    screens_.UpdateRuleTip();
    screens_.Window().Sync();
}

// Reached from the list's event and, for a list without items, by a direct call from
// BuildPrioritize. With rows it only fits the pane to the columns; without rows it also takes the
// repository from the chart the columns call for and clears the statistics box.
void PrioritizeScreen::Prioritize1_OnRefreshComplete() {
    if (ParetoOnly(viewer_) || PaneEmpty()) return;
    const bool hat = HasHatChartColumns();
    if (hat && PaneHoldsControlChart()) SwapChartPane(true);
    if (!hat && PaneHoldsHatChart()) SwapChartPane(false);
    if (ListedCount() != 0) return;
    if (hat) {
        screens_.HatChart1().setRepository(nullptr);
        screens_.HatChart1().Refresh();
    } else {
        screens_.ControlChart(3).setRepository(nullptr);
        screens_.ControlChart(3).Refresh();
    }
    ClearStatBox();
}

// Swaps only when columns and pane disagree, such as hat chart columns beside a control chart. A
// pane holding some third control is left alone.
void PrioritizeScreen::Prioritize1_StatChanged() {
    if (ParetoOnly(viewer_) || PaneEmpty()) return;
    const bool hat = HasHatChartColumns();
    if (hat && PaneHoldsControlChart()) SwapChartPane(true);
    if (!hat && PaneHoldsHatChart()) SwapChartPane(false);
}

void PrioritizeScreen::Prioritize1_FilterClicked() {
    if (!viewer_.repository) return;
    ShowFilterDialog(*viewer_.repository, viewer_, &screens_.Window());
    // Rebuilds whether or not the filter was changed; LoadItems reads the current filter again.
    InitPrioritize();
}

}  // namespace viewer::qt
