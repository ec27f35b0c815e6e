/*
 * Runs the Trieto screen, where a change of field, value, units or weight rebuilds a repository of
 * intervals that feeds ControlChart 4, Histogram2 and the statistics grid. Rebuild requests pass
 * through InitTrietoIntervals and its gate to BuildIntervals, which creates intervals_ and then
 * sets up the chart, its pane width, the histogram and the statistics. That order matters, because
 * the later steps read the chart's state. The kind of interval lives in IntervalType_ and is
 * changed by editing a grid cell, which starts another rebuild.
 */
#include "viewer/screens/qt/TrietoScreen.h"

#include <QApplication>
#include <QToolTip>
#include <algorithm>
#include <exception>

#include "charts/control_chart/qt/ControlChart.h"
#include "charts/histogram/qt/Histogram.h"
#include "charts/trieto/qt/Trieto.h"
#include "engine/JXaccess.h"
#include "platform/qt/Pacifier.h"
#include "platform/qt/Splitter.h"
#include "platform/qt/Text.h"
#include "platform/qt/Units.h"
#include "platform/qt/WindowProgress.h"
#include "platform/qt/grid/Grid.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Error.h"
#include "select/JXselect.h"
#include "viewer/screens/ControlScreen.h"
#include "viewer/screens/IntervalRepository.h"
#include "viewer/screens/IntervalStatsRows.h"
#include "viewer/screens/TrietoFilter.h"
#include "viewer/screens/TrietoScreenRules.h"
#include "viewer/screens/qt/IntervalStatsGrid.h"
#include "viewer/screens/qt/ScreenSet.h"
#include "viewer/screens/qt/TempRepositoryChart.h"
#include "viewer/shell/Application.h"
#include "viewer/shell/ViewerState.h"
#include "viewer/shell/qt/frmMain.h"
#include "viewer/shell/qt/frmPacifier.h"

namespace viewer::qt {
namespace {

constexpr const char* kFirstIntervalType = "Shiftly";
constexpr const char* kShowIntervalMenu = "mnuTrietoShowInterval";
constexpr const char* kFrequencyCaption = "Frequency";
constexpr int32_t kBandValues = 2;
constexpr int32_t kBandNone = 0;
constexpr int kKindRow = 1;
constexpr int kKindCol = 1;
// The annotation box keeps this much room on either side of its text.
constexpr int kAnnotationMarginPixels = 2;

// A position outside the model counts as not editable, so callers can pass the grid's current or
// target cell without checking it first.
bool IsEditableCell(jxgrid::Grid& grid, int row, int col) {
    const jxgrid::GridModel& model = grid.Model();
    if (row < 0 || col < 0 || row >= model.Rows() || col >= model.Cols()) return false;
    return vb::CStr(model.CellData(row, col)) == kEditableCellData;
}

// Without a selection the result keeps the defaults of IntervalCalendar.
IntervalCalendar CalendarOfView(const ViewerState& viewer) {
    IntervalCalendar calendar;
    const auto& select = viewer.select;
    if (!select) return calendar;
    calendar.ShiftStart = select->ShiftStart();
    calendar.PlusMinus = select->PlusMinus();
    calendar.ShiftDuration = select->ShiftDuration();
    calendar.YearBegins = select->YearBegins();
    calendar.WeekDays = select->WeekDays();
    return calendar;
}

}  // namespace

TrietoScreen::TrietoScreen(ScreenSet& screens, ViewerState& viewer)
    : QObject(&screens), screens_(screens), viewer_(viewer) {
    screens_.Frame().screens.InitTrieto = [this] { InitTrieto(); };
    ConnectTrieto();
    ConnectChart();
    ConnectGrid();
}

void TrietoScreen::ConnectTrieto() {
    jxcharts::qt::Trieto& trieto = screens_.Trieto1();
    connections_.push_back(
        trieto.Filter.Subscribe([this](int32_t field, const vb::Variant& value, bool include) {
            Trieto1_Filter(field, value, include);
        }));
    connections_.push_back(
        trieto.FieldChanged.Subscribe([this](int32_t field) { Trieto1_FieldChanged(field); }));
    // These three events ignore their own arguments, because RebuildIntervals reads the value from
    // the control itself.
    connections_.push_back(trieto.UnitsFieldChanged.Subscribe([this](int32_t) { RebuildIntervals(); }));
    connections_.push_back(trieto.WeightFieldChanged.Subscribe([this](int32_t) { RebuildIntervals(); }));
    connections_.push_back(trieto.ValueChanged.Subscribe([this](const vb::Variant&) { RebuildIntervals(); }));
}

void TrietoScreen::ConnectChart() {
    jxcharts::qt::ControlChart& chart = screens_.ControlChart(4);
    connections_.push_back(chart.CursorBarMove.Subscribe(
        [this](int32_t index, std::string& tip) { ControlChart4_CursorBarMove(index, tip); }));
    connections_.push_back(chart.FieldChanged.Subscribe(
        [this](int16_t, int16_t relative) { ControlChart4_FieldChanged(relative); }));
    // Another record means another interval, so only the statistics are rewritten and no rebuild
    // is needed.
    connections_.push_back(chart.RecordChanged.Subscribe([this](int32_t, int32_t) { ShowIntervalStats(); }));
}

void TrietoScreen::ConnectGrid() {
    jxgrid::Grid& grid = screens_.vsfgIntervalStats();
    // Cancelling keeps the current cell where it is, so the grid's cursor moves only to cells
    // marked as editable.
    connections_.push_back(
        grid.BeforeRowColChange.Subscribe([&grid](int, int, int row, int col, bool& cancel) {
            if (!IsEditableCell(grid, row, col)) cancel = true;
        }));
    connections_.push_back(grid.Click.Subscribe([this] { vsfgIntervalStats_Click(); }));
    // The list editor is attached as each edit begins, so rewriting the statistics rows needs no
    // step to restore it.
    connections_.push_back(grid.BeforeEdit.Subscribe([&grid](int row, int col, bool&) {
        jxgrid::EditorSettings editor;
        editor.kind = jxgrid::EditorKind::List;
        editor.items = kIntervalKindList;
        grid.Model().SetCellEditor(row, col, editor);
    }));
    connections_.push_back(
        grid.AfterEdit.Subscribe([this](int row, int col) { vsfgIntervalStats_AfterEdit(row, col); }));
    connections_.push_back(
        grid.MouseMove.Subscribe([this](int, int, int, int) { vsfgIntervalStats_MouseMove(); }));
}

void TrietoScreen::InitTrieto() {
    if (!viewer_.repository) return;
    WithWindowDisabled(screens_, [this] { BuildTrieto(); });
}

void TrietoScreen::BuildTrieto() {
    jxrep::JxRepository& repository = *viewer_.repository;
    jxcharts::qt::Trieto& trieto = screens_.Trieto1();
    trieto.setRepository(viewer_.repository);
    // The field may be replaced here to pass over locked ones. It is written back so that the
    // viewer state and the control use the same field.
    viewer_.currentField = static_cast<int16_t>(
        FieldAfterLockedFields(viewer_.currentField, repository.LockVar(), repository.Fields()->Count()));
    trieto.setDataFieldIndex(viewer_.currentField);
    const auto access = viewer_.select ? viewer_.select->JXaccess() : nullptr;
    // The access object names its attributes by variable number while the control wants field
    // indexes. Without an access object the index is 0, which the interval chart takes as no such
    // attribute.
    trieto.setAttrUnits(access ? GetFieldIndexByVariableNo(viewer_, access->AttrUnits()) : 0);
    trieto.setAttrWeight(access ? GetFieldIndexByVariableNo(viewer_, access->AttrWeight()) : 0);
    trieto.setAttrDowntime(access ? GetFieldIndexByVariableNo(viewer_, access->AttrDowntime()) : 0);
    trieto.Refresh();
    // With no records there is nothing to divide into intervals, so any earlier intervals_ and
    // IntervalType_ stay as they were.
    if (repository.RecordCount() == 0) return;
    // Each build of the screen with records starts from this kind again, even if another was
    // picked in the grid.
    IntervalType_ = kFirstIntervalType;
    InitTrietoIntervals(trieto.Value());
}

void TrietoScreen::RebuildIntervals() {
    InitTrietoIntervals(screens_.Trieto1().Value());
}

// Does nothing while the interval menu item is unchecked or no repository is loaded, so event
// handlers can ask for a rebuild without testing either.
void TrietoScreen::InitTrietoIntervals(const vb::Variant& Value) {
    if (!screens_.Frame().state.Menu(kShowIntervalMenu).checked || !viewer_.repository) return;
    // The function takes its value from the gate instead of capturing this call's, so the build
    // uses whichever value the gate passes on.
    gate_.Request(Value, [this](const vb::Variant& value) { BuildIntervals(value); });
}

void TrietoScreen::BuildIntervals(const vb::Variant& Value) {
    MainFrame& frame = screens_.Frame();
    frame.state.waitCursor = true;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The QPointer turns null if the window is destroyed, so the pacifier would get no parent
    // rather than a dangling one.
    jxqt::WindowProgress progress([owner = QPointer<QWidget>(&screens_.Window())] {
        return std::make_unique<frmPacifier>(owner.data());
    });
    // Shared by the success and error paths. Qt keeps override cursors on a stack, so the one set
    // above needs exactly one restore.
    auto finish = [&] {
        frame.state.waitCursor = false;
        QApplication::restoreOverrideCursor();
        progress.Unload();
    };
    try {
        progress.Show();
        jxcharts::qt::Trieto& trieto = screens_.Trieto1();
        IntervalRequest request;
        request.Value = Value;
        request.Kind = IntervalKindOf(IntervalType_);
        request.Calendar = CalendarOfView(viewer_);
        request.DataFieldIndex = trieto.DataFieldIndex();
        request.AttrUnits = trieto.AttrUnits();
        request.AttrWeight = trieto.AttrWeight();
        intervals_ = BuildIntervalRepository(*viewer_.repository, request, progress);
        // The progress window covers only the building of the repository and goes before the
        // charts draw. The Unload in finish is for a build that throws before reaching this line.
        progress.Unload();
        SetUpIntervalChart(Value);
        FitIntervalChartToRanges();
        SetUpIntervalHistogram();
        ShowIntervalStats();
    } catch (const std::exception& e) {
        // Cleans up before the message box opens, so the box appears with the normal cursor and
        // without the progress window.
        finish();
        // A vb::Error supplies its number, description and source. Another exception is reported
        // as "Error: 0" with its what() text on the next line and an empty source.
        const auto* error = dynamic_cast<const vb::Error*>(&e);
        const std::string text = "Error: " + std::to_string(error ? error->Number() : 0) + "\r\n" +
                                 (error ? error->Description() : std::string(e.what()));
        ui::MsgBox(text, ui::vbExclamation, error ? error->Source() : std::string());
        return;
    }
    finish();
}

// Needs intervals_ to be built. It resets the chart's data sets and navigation items completely,
// so repeated builds do not pile up entries.
void TrietoScreen::SetUpIntervalChart(const vb::Variant& Value) {
    jxcharts::qt::ControlChart& chart = screens_.ControlChart(4);
    chart.setRepository(intervals_);
    chart.setMultiLine(false);
    chart.setTibsEnabled(false);
    chart.setTibsVisible(false);
    chart.setShowTickMarks(false);
    chart.setBandLabelType(kBandValues);
    chart.setShowVariableNumber(false);
    chart.setDataFieldIndex(kFrequencyColumn);
    chart.DataSets()->Clear();
    chart.DataSets()->Add("", kFrequencyColumn, 0, 0);
    // Items are counted from 1, and after the Clear above this is the set just added.
    const jxcharts::ChartDataSetPtr set = chart.DataSets()->Item(vb::Variant(1));
    set->setVisible(true);
    set->setLineColor(intervals_->ApplicationColors()->ChartLineColor());
    set->setPointColor(intervals_->ApplicationColors()->ChartPointColor());
    jxcharts::NavigationItems& items = *chart.NavigationItems();
    items.Clear();
    const jxcharts::qt::Trieto& trieto = screens_.Trieto1();
    for (const int32_t column : {int32_t{kFrequencyColumn}, int32_t{kUnitsColumn}, int32_t{kWeightColumn}}) {
        // Index 0 means the attribute is not in use, so its column gets no item. With units at 0
        // and a weight field set, the items are frequency and weight.
        if (column == kUnitsColumn && trieto.AttrUnits() == 0) continue;
        if (column == kWeightColumn && trieto.AttrWeight() == 0) continue;
        const jxcharts::NavigationItemPtr item = items.Add("", "", 0, 0);
        // The relative index is the column number itself, which ControlChart4_FieldChanged relies
        // on when it uses the index as a field of the interval repository.
        item->setRelativeIndex(static_cast<int16_t>(column));
        item->setCaption(IntervalNavigationCaption(intervals_->FieldAt(column)->FieldName(), Value));
    }
    // Starts on the last interval, which is also the one ShowIntervalStats describes after a
    // build.
    chart.setCurrentRecord(intervals_->RecordCount());
    chart.Refresh();
}

// The chart's annotation box, right of its navigation bar, holds what the bar's half of the chart
// leaves; where this platform's font needs more for the intervals' date ranges, the chart's pane
// takes the difference from the histogram's beside it (at most half of that pane).
void TrietoScreen::FitIntervalChartToRanges() {
    jxcharts::qt::ControlChart& chart = screens_.ControlChart(4);
    const int32_t annotation = intervals_->AnnotatedField2();
    int need = 0;
    // Finds the widest annotation in pixels, measured with the chart's own font.
    for (int32_t row = 1; row <= intervals_->RecordCount(); ++row)
        need = std::max(need, chart.fontMetrics().horizontalAdvance(
                                  jxqt::FromAnsi(intervals_->GetFormattedData(row, annotation))));
    // A widest text of 126 pixels gives a need of 130 with both margins.
    need += 2 * kAnnotationMarginPixels;
    const QWidget& bar = chart.Navigation1();
    const int box = chart.ChartRight() - (bar.x() + bar.width());
    jxqt::Splitter& split = screens_.Window().ssSplit();
    // The panes are found by the controls they hold, not by fixed numbers; -1 stands for not
    // found.
    int pane = -1, histogram = -1;
    for (int p = 0; p < split.Count(); ++p) {
        if (split.Control(p) == &chart) pane = p;
        if (split.Control(p) == &screens_.Histogram2()) histogram = p;
    }
    // Keeps the present widths when the text already fits or when either control is not in a pane.
    if (need <= box || pane < 0 || histogram < 0) return;
    // The bar takes half the chart's width, so the box gains one pixel for every two of the pane.
    const int wider = std::min(2 * (need - box), screens_.Histogram2().width() / 2);
    // With a need of 130 and a box of 100, 60 more pixels are wanted. A histogram 200 wide allows
    // up to 100, so the pane grows by 60; one 80 wide limits the growth to 40. The splitter takes
    // twips, hence the conversion.
    split.setPaneWidth(pane, jxqt::PixelsToTwips(chart.width() + wider));
    chart.Refresh();
}

void TrietoScreen::SetUpIntervalHistogram() {
    jxcharts::qt::Histogram& histogram = screens_.Histogram2();
    histogram.setRepository(intervals_);
    histogram.setDataFieldIndex(kFrequencyColumn);
    // Uses the chart's top edge so that both plots start at the same height, which is why the
    // chart has to be set up first.
    histogram.setChartOffsetTop(screens_.ControlChart(4).ChartTop());
    histogram.setCaption(intervals_->FieldAt(kFrequencyColumn)->FieldName());
    histogram.setBandLabelType(kBandNone);
    histogram.Refresh();
}

// Takes the record and field from the chart, so it must run after either changes. Before the first
// build there are no intervals and the grid is left alone.
void TrietoScreen::ShowIntervalStats() {
    if (!intervals_) return;
    const jxcharts::qt::ControlChart& chart = screens_.ControlChart(4);
    const auto access = viewer_.select ? viewer_.select->JXaccess() : nullptr;
    ShowIntervalStatsRows(
        screens_.vsfgIntervalStats(),
        IntervalStatsRowsOf(*intervals_, chart.CurrentRecord(), chart.DataFieldIndex(), IntervalType_,
                            access ? access->AttrNormalDesc() : std::string()));
}

// The application's own Filter call is handed over as a callback, so ApplyTrietoFilter controls if
// and when it runs. Without an application object the callback does nothing.
void TrietoScreen::Trieto1_Filter(int32_t SourceField, const vb::Variant& SourceValue, bool Include) {
    if (!viewer_.repository || !viewer_.select) return;
    const std::shared_ptr<Application>& application = screens_.Frame().ApplicationObject();
    ApplyTrietoFilter(*viewer_.select->Where(), *viewer_.repository, SourceField, SourceValue, Include, [&] {
        if (application) application->Filter(SourceField, SourceValue, Include);
    });
}

// The viewer state and the repository take the new field first; the rebuild then reads the field
// index from the Trieto control, not from either of them.
void TrietoScreen::Trieto1_FieldChanged(int32_t NewFieldIndex) {
    viewer_.currentField = static_cast<int16_t>(NewFieldIndex);
    if (!viewer_.repository) return;
    viewer_.repository->setCurrentField(viewer_.currentField);
    RebuildIntervals();
}

// TipText is both input and output: the chart's text goes in and the interval's tip replaces it.
// Without a repository the record count passed is 0.
void TrietoScreen::ControlChart4_CursorBarMove(int32_t Index, std::string& TipText) {
    const jxrep::JxRepositoryPtr& repository = screens_.ControlChart(4).Repository();
    TipText = IntervalCursorTip(TipText, Index, repository ? repository->RecordCount() : 0);
}

// The index is a column of the interval repository. The chart, its single data set and the
// histogram each keep their own field index, so all three are changed before the statistics are
// written again.
void TrietoScreen::ControlChart4_FieldChanged(int16_t RelativeIndex) {
    jxcharts::qt::ControlChart& chart = screens_.ControlChart(4);
    chart.setDataFieldIndex(RelativeIndex);
    const jxcharts::ChartDataSetPtr set = chart.DataSets()->Item(vb::Variant(1));
    set->setDataFieldIndex(RelativeIndex);
    set->setVisible(true);
    chart.Refresh();
    jxcharts::qt::Histogram& histogram = screens_.Histogram2();
    histogram.setDataFieldIndex(RelativeIndex);
    // The histogram has no repository until intervals have been built, and then there is no field
    // name to use as a caption.
    if (histogram.Repository())
        histogram.setCaption(histogram.Repository()->FieldAt(RelativeIndex)->FieldName());
    histogram.Refresh();
    ShowIntervalStats();
}

void TrietoScreen::vsfgIntervalStats_Click() {
    jxgrid::Grid& grid = screens_.vsfgIntervalStats();
    if (IsEditableCell(grid, grid.Row(), grid.Col())) grid.EditCell();
}

void TrietoScreen::vsfgIntervalStats_AfterEdit(int row, int col) {
    if (!viewer_.repository || viewer_.repository->RecordCount() == 0) return;
    const std::string chosen = screens_.vsfgIntervalStats().Model().TextMatrix(row, col);
    // Picking the kind already in use ends here and spares a full rebuild.
    if (!IntervalKindChanged(chosen, IntervalType_)) return;
    // Must be stored before the rebuild, because BuildIntervals reads the kind from this member.
    IntervalType_ = chosen;
    RebuildIntervals();
}

// A cell's data is either the editable marker or text for a tool tip. The marker is cleared so
// that it is not shown to the user.
void TrietoScreen::vsfgIntervalStats_MouseMove() {
    jxgrid::Grid& grid = screens_.vsfgIntervalStats();
    const int row = grid.MouseRow();
    const int col = grid.MouseCol();
    std::string tip;
    const jxgrid::GridModel& model = grid.Model();
    if (row >= 0 && col >= 0 && row < model.Rows() && col < model.Cols()) {
        tip = vb::CStr(model.CellData(row, col));
        if (tip == kEditableCellData) tip.clear();
    }
    // Set even when empty, so the tip of the cell left behind does not linger.
    grid.setToolTip(jxqt::FromAnsi(tip));
}

}  // namespace viewer::qt
