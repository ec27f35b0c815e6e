// The chart controls' events on the main window: every handler is connected directly, so it runs
// before the control's own call returns, and keeps charts, histogram, statistics, status bar and
// rule tip on one variable, range and record.
#include "charts/control_chart/qt/ControlChart.h"
#include "charts/elevator/qt/Elevator.h"
#include "charts/hatchart/qt/HatChart.h"
#include "charts/histogram/qt/Histogram.h"
#include "charts/prioritize/qt/Prioritize.h"
#include "charts/scatter/qt/ScatterPlot.h"
#include "charts/statbox/qt/StatBox.h"
#include "platform/qt/Splitter.h"
#include "repository/JxRepository.h"
#include "viewer/screens/ChartEvents.h"
#include "viewer/screens/SplitterLayout.h"
#include "viewer/screens/qt/ScreenSet.h"
#include "viewer/screens/qt/frmRuleDesc.h"
#include "viewer/shell/ViewerState.h"
#include "viewer/shell/qt/frmMain.h"

namespace viewer::qt {
namespace {

constexpr const char* kRecordPanel = "RecordInfo";
constexpr int16_t kLeftButton = 1;
constexpr int32_t kAxisForeColor = 0xFFFFFF;
constexpr int kStatColumnLower = 4;

bool On(const ViewerState& viewer, jxselect::jxScreenTypes screen) {
    return viewer.currentScreen == screen;
}

// A screen's entry point may still be empty, and calling an empty std::function throws, so an
// empty one is passed over.
void Run(const std::function<void()>& entry) {
    if (entry) entry();
}

}  // namespace

void ScreenSet::FocusChart1() {
    if (ControlChart(1).isVisible()) ControlChart(1).setFocus();
}

// To be called once, after the controls exist, since the handlers use them without a null test. A
// second call would subscribe a second set of handlers.
void ScreenSet::ConnectChartEvents() {
    auto keep = [this](com::EventConnection connection) { connections_.push_back(std::move(connection)); };
    // Charts 1 and 2 share these handlers. The chart number is captured by value, because the
    // handlers run long after the loop variable is gone.
    for (int chart : {1, 2}) {
        jxcharts::qt::ControlChart& control = ControlChart(chart);
        keep(control.RecordChanged.Subscribe(
            [this, chart](int32_t record, int32_t total) { RecordChanged(chart, record, total); }));
        keep(control.BeforeSelectionChange.Subscribe(
            [this, chart](int16_t tib, int32_t, int32_t newIndex, bool& cancel) {
                BeforeSelectionChange(chart, tib, newIndex, cancel);
            }));
        keep(control.BeforeDrawAxis.Subscribe(
            [this, chart](int32_t, int32_t, std::string&, std::string&, int32_t& back, int32_t& fore) {
                BeforeDrawAxis(chart, back, fore);
            }));
        keep(control.MouseDown.Subscribe(
            [this, chart](int16_t&, int16_t&, float&, float&) { ChartMouseDown(chart); }));
        keep(control.MouseUp.Subscribe(
            [this, chart](int16_t&, int16_t&, float&, float&) { ChartMouseUp(chart); }));
    }
    keep(ControlChart(1).FieldChanged.Subscribe(
        [this](int16_t collection, int16_t relative) { ControlChart1_FieldChanged(collection, relative); }));
    // The collection index is dropped: on the Compare screen chart 2 may list fewer items than
    // chart 1, so the relative index is what names the same field in both.
    keep(ControlChart(2).FieldChanged.Subscribe(
        [this](int16_t, int16_t relative) { ControlChart2_FieldChanged(relative); }));
    keep(ControlChart(1).SelectionChanged.Subscribe([this] { ControlChart1_SelectionChanged(); }));
    keep(ControlChart(2).SelectionChanged.Subscribe([this] { ControlChart2_SelectionChanged(); }));
    keep(ControlChart(1).KeyDown.Subscribe([this](int16_t& key, int16_t&) { ControlChart1_KeyDown(key); }));
    keep(ControlChart(2).CursorBarMove.Subscribe(
        [this](int32_t index, std::string&) { ControlChart2_CursorBarMove(index); }));
    // Chart 3 only has the list, the histogram and the statistics redrawn; the viewer's field and
    // record stay as they are.
    keep(ControlChart(3).SelectionChanged.Subscribe([this] {
        Prioritize1_->Refresh();
        Histogram1_->Refresh();
        StatBox1_->Refresh();
    }));
    keep(HatChart1_->FieldClicked.Subscribe([this](int32_t index) {
        viewer_.currentField = index;
        Run(Frame().screens.SetPrioritizeSortField);
        Sync();
    }));
    // The left button puts the limit table in the statistics pane and the release of any button
    // brings the statistics back, so the table shows only while the button is held.
    keep(Histogram1_->MouseDown.Subscribe([this](int16_t& button, int16_t&, float&, float&) {
        if (button == kLeftButton && On(viewer_, jxselect::scrControl)) SwapStatisticsPane(true);
    }));
    keep(Histogram1_->MouseUp.Subscribe([this](int16_t&, int16_t&, float&, float&) {
        if (On(viewer_, jxselect::scrControl)) SwapStatisticsPane(false);
    }));
    keep(Histogram1_->OnCursorBarMove.Subscribe([this](int16_t bar, int32_t frequency, double position,
                                                       double above, double below, double scaleMax,
                                                       double& scaleMin) {
        if (viewer_.repository && !viewer_.repository->Compare())
            Elevator1_->DrawElevatorBar(bar, frequency, position, above, below, scaleMax, scaleMin);
    }));
}

void ScreenSet::ControlChart1_FieldChanged(int16_t collectionIndex, int16_t relativeIndex) {
    MainFrame& frame = Frame();
    // Called before a rebuild, because the screens' builders take the field from viewer_. The
    // repository is given the same field so that the two agree.
    const auto current = [&] {
        viewer_.navigationIndex = collectionIndex;
        viewer_.currentField = relativeIndex;
        if (viewer_.repository) viewer_.repository->setCurrentField(viewer_.currentField);
    };
    if (On(viewer_, jxselect::scrControl)) {
        current();
        InitControlChart();
        SetMethodPanel();
        UpdateRuleTip();
        FocusChart1();
        Histogram1_->ClearHighlight(false);
    } else if (On(viewer_, jxselect::scrRelate) || On(viewer_, jxselect::scrCompare)) {
        current();
        if (On(viewer_, jxselect::scrRelate)) {
            Run(frame.screens.InitRelateChart);
        } else {
            // The second field is set to the first before the rebuild, so no earlier pair is
            // carried into it.
            viewer_.compareField = relativeIndex;
            Run(frame.screens.InitCompareChart);
        }
        SetMethodPanel();
        UpdateRuleTip();
        FocusChart1();
    }
    // On the remaining screens the event changes no field, yet the window is still synchronised.
    Sync();
}

void ScreenSet::ControlChart2_FieldChanged(int16_t relativeIndex) {
    // The field is stored whatever the screen. Relate then changes the lower chart's data set, the
    // statistics column and the scatter plot in place, while Compare is rebuilt as a whole,
    // because its ranges, histogram and tests depend on the pair.
    viewer_.compareField = relativeIndex;
    if (On(viewer_, jxselect::scrRelate)) {
        jxcharts::qt::ControlChart& chart = ControlChart(2);
        const jxcharts::ChartDataSetPtr set = chart.DataSets()->Item(vb::Variant(1));
        // Item 1 must already exist from the building of the Relate screen; here it is only
        // pointed at another field.
        set->setDataFieldIndex(viewer_.compareField);
        set->setVisible(true);
        set->setLineColor(viewer_.repository->ApplicationColors()->ChartLineColor());
        set->setPointColor(viewer_.repository->ApplicationColors()->ChartPointColor());
        StatBox1_->StatColumns()->Item(vb::Variant(kStatColumnLower))->setFieldIndex(viewer_.compareField);
        ScatterPlot1_->setyField(viewer_.compareField);
        StatBox1_->Refresh();
        ScatterPlot1_->Refresh();
    } else if (On(viewer_, jxselect::scrCompare)) {
        Run(Frame().screens.InitCompareChart);
    }
    Sync();
}

void ScreenSet::ControlChart1_SelectionChanged() {
    MainFrame& frame = Frame();
    jxcharts::qt::ControlChart& chart = ControlChart(1);
    // The box is hidden around its refresh, so no intermediate state of it is painted.
    const auto statistics = [this] {
        StatBox1_->hide();
        StatBox1_->Refresh();
        StatBox1_->show();
    };
    const auto tip = [this] {
        // Without a rule tip there is nothing to update, and the focus stays where it is.
        if (!ruleTip_) return;
        UpdateRuleTip();
        FocusChart1();
    };
    if (On(viewer_, jxselect::scrControl) || On(viewer_, jxselect::scrCompare)) {
        // The record is taken from the chart first, because the cursor below is placed by
        // viewer_.currentRecord.
        viewer_.currentRecord = chart.CurrentRecord();
        chart.SetCursorIndex(viewer_.currentRecord, false);
        Histogram1_->Refresh();
        statistics();
        if (On(viewer_, jxselect::scrCompare)) Run(frame.screens.ShowCompareStats);
        tip();
    } else if (On(viewer_, jxselect::scrRelate)) {
        viewer_.currentRecord = chart.CurrentRecord();
        Run(frame.screens.InitRelateChart);
        // The cursors are set after the rebuild, which could otherwise undo them, and both charts
        // get the same record.
        chart.SetCursorIndex(viewer_.currentRecord, false);
        ControlChart(2).Refresh();
        ControlChart(2).SetCursorIndex(viewer_.currentRecord, false);
        statistics();
        ScatterPlot1_->Refresh();
        tip();
    }
    Sync();
}

// On Relate, a selection in chart 2 also moves chart 1, since both show the same record. On
// Compare, chart 1 keeps its own record, because the charts cover different ranges.
void ScreenSet::ControlChart2_SelectionChanged() {
    MainFrame& frame = Frame();
    if (On(viewer_, jxselect::scrRelate)) {
        viewer_.currentRecord = ControlChart(2).CurrentRecord();
        ControlChart(1).setCurrentRecord(viewer_.currentRecord);
        ControlChart(1).Refresh();
        StatBox1_->Refresh();
        ScatterPlot1_->Refresh();
    } else if (On(viewer_, jxselect::scrCompare)) {
        viewer_.currentRecord = ControlChart(2).CurrentRecord();
        ControlChart(2).SetCursorIndex(viewer_.currentRecord, false);
        Histogram1_->Refresh();
        StatBox1_->Refresh();
        Run(frame.screens.ShowCompareStats);
    }
    Sync();
}

void ScreenSet::RecordChanged(int chart, int32_t record, int32_t total) {
    MainFrame& frame = Frame();
    // While a screen is changing, reported records reach neither the status bar nor
    // viewer_.currentRecord, so the viewer's place survives the rebuild. The repository below
    // follows each report all the same.
    if (!viewer_.screenChanging) {
        frame.state.Panel(kRecordPanel).text = RecordInfoText(record, total);
        viewer_.currentRecord = record;
    }
    if (viewer_.repository) viewer_.repository->setCurrentRecord(record);
    const bool secondary = chart == 2;
    if (On(viewer_, jxselect::scrRelate)) {
        jxcharts::qt::ControlChart& other = ControlChart(secondary ? 1 : 2);
        // The test keeps the two charts from answering each other without end. If chart 1 moves to
        // record 12 while chart 2 is on 9, chart 2 is sent to 12; should that raise this event in
        // turn, it finds chart 1 already on 12 and stops.
        if (other.Repository() && other.CurrentRecord() != record) {
            other.setCurrentRecord(viewer_.currentRecord);
            other.SetCursorIndex(viewer_.currentRecord, true);
            ScatterPlot1_->HighlightPoint(viewer_.currentRecord);
        }
    } else if (Histogram1_->Repository()) {
        // Both calls get the same flag, so the highlight that is cleared belongs to the same chart
        // as the one drawn next.
        Histogram1_->ClearHighlight(secondary);
        Histogram1_->HighlightBar(viewer_.currentRecord, secondary);
    }
    Sync();
}

void ScreenSet::BeforeSelectionChange(int chart, int16_t tibIndex, int32_t newIndex, bool& cancel) {
    // Outside Compare, markers move without a check here.
    if (!On(viewer_, jxselect::scrCompare) || !viewer_.repository) return;
    // The flag tells the rule whether both charts show one variable. cancel is only ever set to
    // true, so a refusal already in it is not withdrawn.
    if (!AcceptCompareMarker(chart, tibIndex, newIndex, viewer_.currentField == viewer_.compareField,
                             *viewer_.repository->TibSelections()))
        cancel = true;
}

void ScreenSet::BeforeDrawAxis(int chart, int32_t& backColor, int32_t& foreColor) {
    // Returning early leaves the control's own colours in the by-reference arguments. Past this
    // point each chart's axis takes a colour of its own, chart 1 the line colour and chart 2 the
    // point colour.
    if (!On(viewer_, jxselect::scrCompare) || !viewer_.repository || viewer_.repository->Compare()) return;
    const jxrep::jxChartColorsPtr& colors = viewer_.repository->ApplicationColors();
    backColor = chart == 1 ? colors->ChartLineColor() : colors->ChartPointColor();
    foreColor = kAxisForeColor;
}

void ScreenSet::ControlChart1_KeyDown(int16_t keyCode) {
    if (!viewer_.repository) return;
    jxcharts::qt::ControlChart& chart = ControlChart(1);
    const int32_t record = ArrowKeyRecord(keyCode, chart.CurrentRecord(), viewer_.repository->RecordCount());
    // A result of 0 means that the key asks for no move, so the cursor stays.
    if (record != 0) chart.SetCursorIndex(record, true);
}

void ScreenSet::ChartMouseDown(int chart) {
    if (!On(viewer_, jxselect::scrRelate)) return;
    jxcharts::qt::ControlChart& other = ControlChart(chart == 1 ? 2 : 1);
    // The other chart must take over the record first, because the next line reads it back from
    // there.
    other.setCurrentRecord(ControlChart(chart).CurrentRecord());
    other.SetCursorIndex(other.CurrentRecord(), true);
}

// Ends what ChartMouseDown began on Relate. Elsewhere it clears the histogram highlight that
// RecordChanged drew for this chart, provided the histogram has a repository.
void ScreenSet::ChartMouseUp(int chart) {
    if (On(viewer_, jxselect::scrRelate)) {
        jxcharts::qt::ControlChart& other = ControlChart(chart == 1 ? 2 : 1);
        other.SetCursorIndex(other.CurrentRecord(), false);
    } else if (Histogram1_->Repository()) {
        Histogram1_->ClearHighlight(chart == 2);
    }
}

void ScreenSet::ControlChart2_CursorBarMove(int32_t index) {
    // Chart 1 is moved only when it is on another record, which spares a needless move and keeps
    // the charts from answering each other.
    if (On(viewer_, jxselect::scrRelate) && ControlChart(1).CurrentRecord() != index)
        ControlChart(1).SetCursorIndex(index, true);
}

void ScreenSet::SwapStatisticsPane(bool limitTable) {
    jxqt::Splitter& split = window_.ssSplit();
    // Panes count from 0, so the pane exists only when the count is greater than its index.
    if (split.Count() <= kControlStatsPane) return;
    QWidget* held = split.Control(kControlStatsPane);
    if (!held) return;
    // The kind of control in the pane decides, not its name.
    const bool holdsStatistics = dynamic_cast<jxcharts::qt::StatBox*>(held) != nullptr;
    const bool holdsLimits = dynamic_cast<jxcharts::qt::Elevator*>(held) != nullptr;
    // The swap goes ahead only when the pane holds the opposite control. A second press, a release
    // without a press or some other control in the pane changes nothing.
    if (limitTable ? !holdsStatistics : !holdsLimits) return;
    QWidget* next = limitTable ? static_cast<QWidget*>(Elevator1_) : static_cast<QWidget*>(StatBox1_);
    held->hide();
    // The pane is emptied before it gets the next control. The one taken out must stay alive,
    // since the opposite swap puts the same object back.
    split.setControl(kControlStatsPane, nullptr);
    split.setControl(kControlStatsPane, next);
    next->show();
}

}  // namespace viewer::qt
