/*
 * Builds the screen that compares the current variable with those correlated to it, on two control
 * charts, a scatter plot and a statistics box. The frame calls InitRelateChart, which puts error
 * handling around BuildRelateChart. The build has LoadCorrelations rank the fields, and the first
 * of them becomes the compare field for the second chart and the scatter plot's y axis. Both
 * fields live in the shared viewer state, so the correlations must be loaded before the charts are
 * set up.
 */
#include "viewer/screens/qt/RelateScreen.h"

#include <algorithm>

#include "charts/control_chart/qt/ControlChart.h"
#include "charts/scatter/qt/ScatterPlot.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Error.h"
#include "repository/JxRepository.h"
#include "viewer/screens/AddScreenFlow.h"
#include "viewer/screens/ControlScreen.h"
#include "viewer/screens/RecordRanges.h"
#include "viewer/screens/qt/CompareScreen.h"
#include "viewer/screens/qt/ScreenSet.h"
#include "viewer/screens/qt/ScreenSplash.h"
#include "viewer/shell/FieldHelpers.h"
#include "viewer/shell/ViewerState.h"
#include "viewer/shell/qt/frmMain.h"

namespace viewer::qt {
namespace {

// Total given to the splash. Step 7 is passed over when either field is 0, and step 8 still ends
// the run.
constexpr int kLastStep = 8;
constexpr int32_t kCustomMargin = 1;

}  // namespace

RelateScreen::RelateScreen(ScreenSet& screens, ViewerState& viewer)
    : QObject(&screens), screens_(screens), viewer_(viewer) {
    screens_.Frame().screens.InitRelateChart = [this] { InitRelateChart(); };
}

// The full entries stay in correlated_, while viewer_ receives only their field numbers and count.
// Both are replaced as a whole, so a field without correlations leaves a count of 0 and an empty
// list. The repository must be set.
void RelateScreen::LoadCorrelations(int32_t FieldIndex) {
    const std::vector<int32_t> numeric = NumericFieldsInOrder(viewer_);
    correlated_ = viewer::LoadCorrelations(*viewer_.repository, FieldIndex, numeric,
                                           [this](int32_t field) { return IsChartable(viewer_, field); });
    viewer_.correlatedFieldCount = static_cast<int32_t>(correlated_.size());
    viewer_.correlatedFields.clear();
    for (const CorrelationField& correlation : correlated_)
        viewer_.correlatedFields.push_back(correlation.FieldNumber);
}

void RelateScreen::InitRelateChart() {
    frmMain& window = screens_.Window();
    try {
        BuildRelateChart();
    } catch (const vb::Error& e) {
        // This handler can report the error's own number and source; the general one below has no
        // number and shows 0.
        ui::MsgBox(std::to_string(e.Number()) + ": " + e.Description(), ui::vbExclamation, e.Source());
    } catch (const std::exception& e) {
        ui::MsgBox(std::string("0: ") + e.what(), ui::vbExclamation, "InitRelateChart");
    }
    // BuildRelateChart disables the window and does not enable it again. Standing after the
    // handlers, these two calls run on success and after a reported error alike.
    window.setEnabled(true);
    window.Sync();
}

void RelateScreen::BuildRelateChart() {
    frmMain& window = screens_.Window();
    MainFrame& frame = screens_.Frame();
    jxrep::JxRepository& repository = *viewer_.repository;
    jxcharts::qt::ControlChart& chart1 = screens_.ControlChart(1);
    jxcharts::qt::ControlChart& chart2 = screens_.ControlChart(2);
    window.setEnabled(false);
    ui::DoEvents();
    chart1.setShowRangeChart(false);
    chart1.setShowTickMarks(false);
    chart1.setShowAnnotationTop(true);
    chart2.setShowAnnotationTop(true);
    chart1.setCurrentRecord(repository.CurrentRecord());
    chart2.setCurrentRecord(repository.CurrentRecord());

    ScreenSplash splash(window, 1, kLastStep);
    splash.Step("Preparing Relationship Chart...", 1);
    LoadChartNavigationItems(*chart1.NavigationItems(), viewer_);
    repository.setCurrentField(viewer_.currentField);
    splash.Step("Sorting Correlations...", 2);
    LoadCorrelations(viewer_.currentField);
    splash.Step("Loading Correlated Fields...", 3);

    jxcharts::NavigationItems& items = *chart2.NavigationItems();
    items.Clear();
    for (const CorrelationField& correlation : correlated_) {
        const RelateNavigationEntry entry = RelateNavigationEntryOf(correlation);
        const jxcharts::NavigationItemPtr item = items.Add(
            entry.Key, BlanksForUnderscores(repository.Fields()->Item(entry.RelativeIndex)->FieldName()),
            entry.BaseValue, static_cast<int16_t>(entry.RelativeIndex));
        item->setBaseValueColor(entry.BaseValueColor);
    }
    // Items count from 1, so this takes the first entry of correlated_; the test keeps item 1 from
    // being asked of an empty list.
    if (items.Count() > 0) viewer_.compareField = items.Item(vb::Variant(1))->RelativeIndex();

    SetUpFieldChart(screens_, 1, viewer_.currentField, kWorkingRange);
    // The second chart is set up only for a real field that it does not already show, which saves
    // a repeated setup.
    if (viewer_.compareField != 0 && viewer_.compareField != chart2.DataFieldIndex())
        SetUpFieldChart(screens_, 2, viewer_.compareField, kWorkingRange);
    jxcharts::qt::ScatterPlot& scatter = screens_.ScatterPlot1();
    scatter.setxField(viewer_.currentField);
    scatter.setyField(viewer_.compareField);
    scatter.setSelectionIndex(kWorkingRange);

    // Both widths are read before the margin type changes, and the larger goes to both charts: 40
    // and 55 give 55 twice, so the right margins line up.
    const float margin1 = chart1.GetRightMarginWidth();
    const float margin2 = chart2.GetRightMarginWidth();
    chart1.setRightMarginType(kCustomMargin);
    chart2.setRightMarginType(kCustomMargin);
    const float margin = margin1 > margin2 ? margin1 : margin2;
    chart1.setRightMarginWidth(margin);
    chart2.setRightMarginWidth(margin);
    chart1.setCurrentRecord(viewer_.currentRecord);
    chart2.setCurrentRecord(viewer_.currentRecord);

    splash.Step("Refreshing " + chart1.Caption() + "...", 4);
    chart1.Refresh();
    ui::DoEvents();
    splash.Step("Refreshing " + chart2.Caption() + "...", 5);
    chart2.setShowBaseValue(true);
    chart2.Refresh();
    ui::DoEvents();
    splash.Step("Refreshing Statistics Box...", 6);
    screens_.InitRelateStatBox();
    // The plot needs a field on each axis, so it is refreshed only when neither is 0.
    if (viewer_.currentField != 0 && viewer_.compareField != 0) {
        splash.Step("Refreshing Scatter Plot...", 7);
        scatter.Refresh();
    }
    frame.state.Button("Range").enabled = false;
    chart1.setTibsEnabled(true);
    chart2.setTibsEnabled(true);
    screens_.SetMethodPanel();
    screens_.UpdateRuleTip();
    splash.Step(kLastStep);
}

}  // namespace viewer::qt
