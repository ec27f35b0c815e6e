/*
 * Builds the Compare screen on charts 1 and 2, the histogram and the statistics, and shows a
 * failed build in a message box. The constructor installs the two public methods as entry points
 * of the frame, through which the chart event handlers reach them. A build settles the fields,
 * splits the records into ranges, sets up charts and histogram and then fills in the test figures.
 * That order matters, because later steps read the fields from ViewerState and the ranges from the
 * repository.
 */
#include "viewer/screens/qt/CompareScreen.h"

#include "charts/comparestats/qt/CompareStats.h"
#include "charts/control_chart/qt/ControlChart.h"
#include "charts/histogram/qt/Histogram.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Error.h"
#include "repository/JxRepository.h"
#include "viewer/screens/CompareMode.h"
#include "viewer/screens/CompareStatsPanel.h"
#include "viewer/screens/ControlScreen.h"
#include "viewer/screens/RecordRanges.h"
#include "viewer/screens/qt/ScreenSet.h"
#include "viewer/shell/ColorHelpers.h"
#include "viewer/shell/FieldHelpers.h"
#include "viewer/shell/ViewerState.h"
#include "viewer/shell/qt/frmMain.h"

namespace viewer::qt {
namespace {

constexpr const char* kInitProcedure = "InitCompareChart";
constexpr int32_t kAutoMargin = 0;

}  // namespace

CompareScreen::CompareScreen(ScreenSet& screens, ViewerState& viewer)
    : QObject(&screens), screens_(screens), viewer_(viewer) {
    ScreenEntryPoints& entries = screens_.Frame().screens;
    entries.InitCompareChart = [this] { InitCompareChart(); };
    entries.ShowCompareStats = [this] { ShowCompareStats(); };
}

// Errors of the kinds caught here do not reach the caller, so the window is synchronised even
// after a build that stopped halfway. A vb::Error is shown with its number, other exceptions with
// 0.
void CompareScreen::InitCompareChart() {
    try {
        BuildCompareChart();
    } catch (const vb::Error& e) {
        ui::MsgBox(std::to_string(e.Number()) + ": \r\n" + e.Description(), ui::vbExclamation,
                   kInitProcedure);
    } catch (const std::exception& e) {
        ui::MsgBox(std::string("0: \r\n") + e.what(), ui::vbExclamation, kInitProcedure);
    }
    screens_.Window().Sync();
}

void CompareScreen::BuildCompareChart() {
    MainFrame& frame = screens_.Frame();
    jxrep::JxRepository& repository = *viewer_.repository;
    jxcharts::qt::ControlChart& chart1 = screens_.ControlChart(1);
    jxcharts::qt::ControlChart& chart2 = screens_.ControlChart(2);
    // This only decides whether chart 2 is cleared in advance. Whether it is really built depends
    // on the result of ChooseCompareFields below, which may differ.
    const bool twoAsked = !repository.Compare();
    chart1.setShowRangeChart(false);
    chart1.setShowTickMarks(false);
    chart1.setShowAnnotationTop(false);
    chart1.NavigationItems()->Clear();
    if (twoAsked) {
        chart2.setShowRangeChart(false);
        chart2.setShowTickMarks(false);
        chart2.setShowBaseValue(false);
        chart2.setShowAnnotationTop(false);
        chart2.NavigationItems()->Clear();
    }
    // Only fields that can be charted are offered to the choice. From here on the build reads the
    // fields from viewer_.
    const bool two =
        ChooseCompareFields(frame, repository, [this](int32_t field) { return IsChartable(viewer_, field); });

    LoadChartNavigationItems(*chart1.NavigationItems(), viewer_);
    if (two) {
        // Added afresh rather than removed, so that every item's collection index is its position.
        const jxcharts::NavigationItems& all = *chart1.NavigationItems();
        jxcharts::NavigationItems& items = *chart2.NavigationItems();
        for (int32_t i = 1; i <= all.Count(); ++i) {
            const jxcharts::NavigationItemPtr item = all.Item(vb::Variant(i));
            // Chart 2 leaves out the field of chart 1. With fields 1 to 5 and field 3 current, it
            // lists 1, 2, 4 and 5 at positions 1 to 4, each keeping its field number as relative
            // index.
            if (item->RelativeIndex() != viewer_.currentField)
                items.Add("", item->Caption(), 0, 0)->setRelativeIndex(item->RelativeIndex());
        }
    }
    repository.setCurrentField(viewer_.currentField);
    // The ranges must be split before the charts and the histogram are pointed at them. A single
    // chart covers the working range; two charts take the first and the second range.
    SplitCompareRanges(repository, two);
    SetUpFieldChart(screens_, 1, viewer_.currentField, two ? kFirstRange : kWorkingRange);
    if (two) SetUpFieldChart(screens_, 2, viewer_.compareField, kSecondRange);
    // Laid out before the refresh, so that the charts are drawn for their new places.
    screens_.LayOutSwitchedScreen();
    chart1.Refresh();
    if (two) chart2.Refresh();

    jxcharts::qt::Histogram& histogram = screens_.Histogram1();
    histogram.setDataFieldIndex(viewer_.currentField);
    histogram.setPrimarySelection(kFirstRange);
    histogram.setSecondaryField(viewer_.compareField);
    histogram.setSecondarySelection(kSecondRange);
    histogram.Refresh();

    screens_.InitCompareStatBox();
    ShowCompareStats();
    frame.state.Button("Range").enabled = false;
    // With 20 records, 1 to 20 place the cursors; 0 or 21 leaves them alone.
    if (viewer_.currentRecord > 0 && viewer_.currentRecord <= repository.RecordCount()) {
        chart1.SetCursorIndex(viewer_.currentRecord, true);
        if (two) chart2.SetCursorIndex(viewer_.currentRecord, true);
    }
    chart1.setTibsEnabled(true);
    if (two) chart2.setTibsEnabled(true);
    screens_.SetMethodPanel();
    screens_.UpdateRuleTip();
}

void SetUpFieldChart(ScreenSet& screens, int chart, int32_t field, int16_t range) {
    MainFrame& frame = screens.Frame();
    const ViewerState& viewer = screens.Viewer();
    jxcharts::qt::ControlChart& control = screens.ControlChart(chart);
    control.setMultiLine(false);
    // Clearing first makes the added set item 1, which is fetched next; otherwise the colours
    // would go to an older set.
    control.DataSets()->Clear();
    control.DataSets()->Add("", field, 0, 0);
    const jxcharts::ChartDataSetPtr set = control.DataSets()->Item(vb::Variant(1));
    // A checked grey scale menu takes precedence over the repository's own colours.
    set->setVisible(true);
    const jxrep::jxChartColorsPtr colors = frame.state.Menu("mnuGreyScale").checked
                                               ? GetGreyScaleColors()
                                               : viewer.repository->ApplicationColors();
    set->setLineColor(colors->ChartLineColor());
    set->setPointColor(colors->ChartPointColor());
    control.setCaption(ChartCaption(field, viewer.repository->Fields()->Item(field)->FieldName()));
    control.setDataFieldIndex(field);
    control.setSelectionIndex(range);
    control.setCurrentRecord(viewer.currentRecord);
    control.setRightMarginType(kAutoMargin);
}

// The selection handlers call this too, without a rebuild, so it takes the fields and the
// repository afresh each time.
void CompareScreen::ShowCompareStats() {
    jxcharts::qt::CompareStats& panel = screens_.CompareStats1();
    CompareStatsValues values;
    // The panel's present texts go in first, so that a text FillCompareStats does not replace is
    // written back as it was, not blanked.
    values.VariationText = panel.VariationText();
    values.AveragesText = panel.AveragesText();
    FillCompareStats(*viewer_.repository, viewer_.currentField, viewer_.compareField, values);
    panel.setfDiff(values.fDiff);
    panel.setfCalc(values.fCalc);
    panel.setfTable(values.fTable);
    panel.settDiff(values.tDiff);
    panel.settCalc(values.tCalc);
    panel.settTable(values.tTable);
    panel.setHighlightVariation(values.HighlightVariation);
    panel.setVariationText(values.VariationText);
    panel.setHighlightAverages(values.HighlightAverages);
    panel.setAveragesText(values.AveragesText);
    panel.Refresh();
}

}  // namespace viewer::qt
