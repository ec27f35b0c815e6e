// The Control screen's procedures on the window's controls, the statistics box's column sets and
// the log sheet's navigation bar.
#include <exception>
#include <functional>

#include "charts/control_chart/qt/ControlChart.h"
#include "charts/elevator/qt/Elevator.h"
#include "charts/histogram/qt/Histogram.h"
#include "charts/navigation/qt/Navigation.h"
#include "charts/statbox/qt/StatBox.h"
#include "platform/qt/grid/Grid.h"
#include "repository/JxRepository.h"
#include "viewer/screens/ControlScreen.h"
#include "viewer/screens/RecordRanges.h"
#include "viewer/screens/StatBoxColumns.h"
#include "viewer/screens/qt/ScreenSet.h"
#include "viewer/screens/qt/frmRuleDesc.h"
#include "viewer/shell/ColorHelpers.h"
#include "viewer/shell/ViewerState.h"
#include "viewer/shell/qt/frmMain.h"

namespace viewer::qt {
namespace {

constexpr int32_t kBandValues = 2;
constexpr int32_t kControlScreenWindowAutoMargin = 0;
constexpr int32_t kAutoSizeColumnData = 1;

// The window stays disabled while the screen is built and is usable again however the build ends.
class DisabledWindow {
public:
    explicit DisabledWindow(frmMain& window) : window_(window) { Set(false); }
    // Runs on an exception as well. There is no nesting count: of two nested guards, the inner one
    // would already enable the window when it ends.
    ~DisabledWindow() { Set(true); }
    DisabledWindow(const DisabledWindow&) = delete;
    DisabledWindow& operator=(const DisabledWindow&) = delete;

private:
    void Set(bool enabled) {
        // The frame's state and the widget are set together, so that the two never disagree.
        window_.Frame().state.enabled = enabled;
        window_.setEnabled(enabled);
    }
    frmMain& window_;
};

// Runs a step; a failing one is skipped.
void Skipping(const std::function<void()>& step) {
    // Only exceptions derived from std::exception are swallowed; others still reach the caller.
    try {
        step();
    } catch (const std::exception&) {
    }
}

}  // namespace

// Needs an open repository and a current field that exists in it. The chart is built first, then
// the histogram, then the limit table and the statistics, because the limit table takes its
// percentages from the histogram.
void ScreenSet::InitControlChart() {
    const DisabledWindow disabled(window_);
    MainFrame& frame = Frame();
    frame.state.Menu("mnuPrint").enabled = true;
    jxcharts::qt::ControlChart& chart = ControlChart(1);
    LoadChartNavigationItems(*chart.NavigationItems(), viewer_);
    viewer_.repository->setCurrentField(viewer_.currentField);

    chart.setMultiLine(false);
    chart.setShowTickMarks(viewer_.tickMarks);
    // Without the clearing, item 1 below could be a set left by another screen or field.
    chart.DataSets()->Clear();
    chart.DataSets()->Add("", viewer_.currentField, 0, 0);
    const jxcharts::ChartDataSetPtr set = chart.DataSets()->Item(vb::Variant(1));
    set->setVisible(true);
    const jxrep::jxChartColorsPtr colors = frame.state.Menu("mnuGreyScale").checked
                                               ? GetGreyScaleColors()
                                               : viewer_.repository->ApplicationColors();
    set->setLineColor(colors->ChartLineColor());
    set->setPointColor(colors->ChartPointColor());
    const jxrep::jxDataFieldPtr field = viewer_.repository->Fields()->Item(viewer_.currentField);
    chart.setCaption(ChartCaption(viewer_.currentField, field->FieldName()));
    chart.setDataFieldIndex(viewer_.currentField);
    chart.setSelectionIndex(kWorkingRange);
    chart.setRightMarginType(kControlScreenWindowAutoMargin);
    chart.setShowCalculatedLimits(false);
    chart.setShowAnnotationTop(true);
    // The record comes from the repository, which RecordChanged keeps up to date even while a
    // screen is changing, when viewer_.currentRecord is held back.
    chart.setCurrentRecord(viewer_.repository->CurrentRecord());
    // The flag is kept in viewer_, so the range display stays on when another field is chosen
    // next.
    if (field->CalculationType() == jxrep::jxCalcTypeXBar) viewer_.rangeDisplay = true;
    frame.SetRangeDisplay(viewer_.rangeDisplay);
    // The layout follows the range display setting and precedes the refresh, so the chart is drawn
    // with both already settled.
    LayOutSwitchedScreen();
    chart.Refresh();

    Histogram1_->setBandLabelType(kBandValues);
    Histogram1_->setDataFieldIndex(viewer_.currentField);
    Histogram1_->setPrimarySelection(kWorkingRange);
    // Field 0 removes the second variable that the Compare screen may have left in the histogram.
    Histogram1_->setSecondaryField(0);
    Histogram1_->setSecondarySelection(kWorkingRange);
    Histogram1_->Refresh();

    // Must follow the histogram's refresh, since the shares above and below each limit are asked
    // from it.
    InitElevator();
    InitStatBox();
    frame.state.Button("Range").enabled = true;
    chart.setTibsEnabled(true);
    SetMethodPanel();
    UpdateRuleTip();
}

void ScreenSet::InitElevator() {
    // Rows are added one by one, so without clearing, those of the previous field would stay in
    // the table.
    Elevator1_->ClearStats();
    for (const ElevatorRow& row : ElevatorRows(*viewer_.repository, viewer_.currentField))
        Elevator1_->AddStat(row.caption, row.value, Histogram1_->PercentAbove(row.limit),
                            Histogram1_->PercentBelow(row.limit));
    Elevator1_->AutoSizeColumns();
    Elevator1_->setRepository(viewer_.repository);
    Elevator1_->setDataFieldIndex(viewer_.currentField);
}

// Each step is guarded on its own: if the columns fail, for example, the box is still refreshed
// and shown again, and InitControlChart carries on.
void ScreenSet::InitStatBox() {
    Skipping([&] {
        // A repository already set is kept, so the box is given one only the first time.
        if (!StatBox1_->Repository()) StatBox1_->setRepository(viewer_.repository);
    });
    Skipping([&] {
        ApplyStatColumns(*StatBox1_->StatColumns(), StatBoxColumnSet(viewer_.currentField),
                         viewer_.currentField, true);
    });
    Skipping([&] { StatBox1_->hide(); });
    Skipping([&] { StatBox1_->setAutoSizeType(kAutoSizeColumnData); });
    Skipping([&] { StatBox1_->Refresh(); });
    Skipping([&] { StatBox1_->show(); });
}

// Errors are not skipped here as in InitStatBox but go to the caller.
void ScreenSet::InitRelateStatBox() {
    ApplyStatColumns(*StatBox1_->StatColumns(),
                     RelateStatBoxColumnSet(viewer_.currentField, viewer_.compareField), 0, false);
    StatBox1_->hide();
    StatBox1_->setAutoSizeType(kAutoSizeColumnData);
    StatBox1_->Refresh();
    StatBox1_->show();
}

// A failure goes up to BuildCompareChart and is shown by InitCompareChart. The fields and ranges
// must be settled before the call.
void ScreenSet::InitCompareStatBox() {
    ApplyStatColumns(
        *StatBox1_->StatColumns(),
        CompareStatBoxColumnSet(viewer_.currentField, viewer_.compareField, viewer_.repository->Compare()), 0,
        false);
    StatBox1_->hide();
    StatBox1_->setAutoSizeType(kAutoSizeColumnData);
    StatBox1_->Refresh();
    StatBox1_->show();
}

void ScreenSet::SetMethodPanel() {
    // The qualified name is needed: inside the class the plain name would find this member, which
    // takes no arguments.
    viewer::SetMethodPanel(Frame().state, viewer_);
}

void ScreenSet::LoadNavigationItems() {
    jxcharts::qt::Navigation& navigation = window_.Navigation1();
    viewer::LoadNavigationItems(*navigation.NavigationItems(), *viewer_.repository);
    navigation.Refresh();
}

void ScreenSet::Navigation1_ItemChanged(const jxcharts::NavigationItemPtr& item) {
    // Choosing the field that is already current ends here, without a redraw.
    if (item->RelativeIndex() == viewer_.currentField) return;
    MainFrame& frame = Frame();
    // The collection index is the item's place in the bar and the relative index the field's
    // number; the two can differ.
    viewer_.navigationIndex = item->CollectionIndex();
    viewer_.currentField = item->RelativeIndex();
    // The new field is stored on every screen, but only the log sheet and Trieto are redrawn for
    // it. On the log sheet a field below 1 names no variable and shows nothing new.
    if (viewer_.currentScreen == jxselect::scrLogSheet && viewer_.currentField >= 1) {
        if (frame.screens.ShowLogSheetRecord) frame.screens.ShowLogSheetRecord();
        SetMethodPanel();
        UpdateRuleTip();
        // The focus goes back to the grid, so that the keyboard works there again after a click on
        // the bar.
        if (window_.VSFlexGrid1().isVisible()) window_.VSFlexGrid1().setFocus();
    } else if (viewer_.currentScreen == jxselect::scrTrieto) {
        if (frame.screens.InitTrieto) frame.screens.InitTrieto();
    }
    Sync();
}

}  // namespace viewer::qt
