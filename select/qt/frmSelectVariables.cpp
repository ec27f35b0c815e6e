// The Variables tab: the layout preview, the variables and statistics lists, the column buttons
// with the repeating "Order" arrows, and the summary and pivot options.
#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QTimeEdit>
#include <QTimer>
#include <cmath>

#include "platform/qt/LabelRoom.h"
#include "platform/qt/grid/Grid.h"
#include "select/ViewState.h"
#include "select/WizardLists.h"
#include "select/qt/OrderArrows.h"
#include "select/qt/WizardWidgets.h"
#include "select/qt/frmSelect.h"
#include "select/qt/frmVarInfo.h"

namespace jxselect::qt {
namespace {

using namespace wizard_widgets;

// Background of the preview grid and of the columns that are not current.
constexpr uint32_t kFieldsBack = 0x00D2D2A5;
// Background of the current column's caption cell, the only mark of the current column because the
// grid's own highlight is turned off.
constexpr uint32_t kCurrentFieldBack = 0x00DFDFCC;
// The grid reports Windows virtual key codes, where 46 is Delete; Qt::Key_Delete has a different
// value and would not match.
constexpr int kDeleteKey = 46;

}  // namespace

// Builds and wires the tab, but leaves the variable lists and the "Summarized By" and "Pivot On"
// boxes empty. FillVariableLists supplies their entries and RefreshVariables the current choices.
void frmSelect::BuildVariablesTab(QWidget* tab) {
    auto* preview = Make<QGroupBox>(tab, "fraPreview", 120, 60, 7740, 1980, "Application Layout Preview");
    grdFields_ = Make<jxgrid::Grid>(preview, "grdFields", 120, 240, 7500, 1620);
    grdFields_->Look().backColor = kFieldsBack;
    // The colour was written straight into the look, so the grid has to be told about it.
    grdFields_->LookChanged();
    grdFields_->SetAllowUserResizing(false);
    // The current cell shows by its own background colour.
    grdFields_->SetHighLight(jxgrid::gridHighlightNever);
    grdFields_->Click.Connect([this] {
        // The column is read before Handle, since a refresh can select another cell in the grid.
        const int column = grdFields_->Col();
        Handle([&] { Wizard().ClickColumn(column); });
    });
    grdFields_->DblClick.Connect([this] { DoubleClickFields(); });
    grdFields_->KeyDown.Connect([this](int& key, int shift) {
        // Only a plain Delete counts; with Shift, Ctrl or Alt held the key is ignored. It takes
        // the same path as the Delete button.
        if (key == kDeleteKey && shift == 0) Handle([&] { Wizard().ClickDelete(); });
    });

    auto* raw = Make<QGroupBox>(tab, "fraRawFields", 120, 2100, 2895, 2310, "Variables to Select From");
    lstRawFields_ = Make<QListWidget>(raw, "lstRawFields", 120, 240, 2655, 1950);
    lstRawFields_->setToolTip("Select a variable to be included in Application Layout");
    auto* stats = Make<QGroupBox>(tab, "fraStatistics", 3120, 2100, 2175, 2310, "Statistics");
    lstStatistics_ = Make<QListWidget>(stats, "lstStatistics", 120, 240, 1935, 1950);
    lstStatistics_->setToolTip("Select a Statistic for the Variable Selected");
    // Shared by two signals. itemClicked catches a click on the row that is already current, and
    // currentRowChanged catches the keyboard. A click on another row raises both, so
    // SelectRawField has to bear being called twice with the same row.
    const auto pickRaw = [this] {
        const int row = lstRawFields_->currentRow();
        Handle([&] { Wizard().SelectRawField(row); });
    };
    connect(lstRawFields_, &QListWidget::itemClicked, this, pickRaw);
    connect(lstRawFields_, &QListWidget::currentRowChanged, this, pickRaw);
    connect(lstRawFields_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        const int row = lstRawFields_->row(item);
        Handle([&] { Wizard().DoubleClickRawField(row); });
    });
    // Follows the same pattern as pickRaw. The row is -1 when the list has no current item.
    const auto pickStat = [this] {
        const int row = lstStatistics_->currentRow();
        Handle([&] { Wizard().SelectStatistic(row); });
    };
    connect(lstStatistics_, &QListWidget::itemClicked, this, pickStat);
    connect(lstStatistics_, &QListWidget::currentRowChanged, this, pickStat);

    Make<QLabel>(tab, "lblOrder", 5400, 2160, 1335, 255, "Order")->setAlignment(Qt::AlignCenter);
    cmdLeftRight_ = Make<OrderArrows>(tab, "cmdLeftRight", 5400, 2430, 1335, 330, Qt::Horizontal);
    cmdLeftRight_->setToolTip("Click to move selected column Left/Right");
    tmrLeftRight_ = RepeatWhileHeld(cmdLeftRight_, "tmrLeftRight",
                                    {&ViewWizard::PressLeftRight, &ViewWizard::TickLeftRight,
                                     &ViewWizard::ReleaseLeftRight, &ViewWizard::LeftRightRepeat});
    cmdAdd_ = MakeButton(tab, "cmdAdd", "Add", "Click to create a new column", 5400, 2880, 1335, 345);
    cmdDelete_ =
        MakeButton(tab, "cmdDelete", "Delete", "Click to delete selected column", 5400, 3300, 1335, 345);
    cmdReplace_ = MakeButton(tab, "cmdReplace", "Replace", "Click to replace contents of selected column",
                             5400, 3720, 1335, 345);
    cmdClear_ = MakeButton(tab, "cmdClear", "Clear", "Click to remove all fields except Date/Time", 5400,
                           4140, 1335, 345);
    connect(cmdAdd_, &QPushButton::clicked, this, [this] { Handle([&] { Wizard().ClickAdd(); }); });
    connect(cmdDelete_, &QPushButton::clicked, this, [this] { Handle([&] { Wizard().ClickDelete(); }); });
    connect(cmdReplace_, &QPushButton::clicked, this, [this] { Handle([&] { Wizard().ClickReplace(); }); });
    connect(cmdClear_, &QPushButton::clicked, this, [this] { Handle([&] { Wizard().ClickClear(); }); });

    auto* options = Make<QGroupBox>(tab, "fraOptions", 120, 4470, 7740, 1095, "Options");
    auto* sumBy = Make<QLabel>(options, "lblSumBy", 120, 300, 1455, 255, "Summarized By:");
    cboSumBy_ = Make<QComboBox>(options, "cboSumBy", 1440, 255, 2655, 315);
    cboSumBy_->setToolTip("Select a time period or variable to summarize data on");
    txtInterval_ =
        MakeTimePicker(options, "txtInterval", "Enter a time interval (hh:mm:ss)", 4200, 255, 1215, 315);
    auto* pivot = Make<QLabel>(options, "lblPivot", 120, 690, 1335, 255, "Pivot On:");
    cboPivot_ = Make<QComboBox>(options, "cboPivot", 1440, 645, 2655, 315);
    // Needs both labels and both boxes to exist, so it runs only after the second pair is made.
    jxqt::MakeRoomForLabels({{sumBy, cboSumBy_}, {pivot, cboPivot_}});
    cboPivot_->setToolTip("Select a variable to pivot on (each distinct value will become a new column)");
    chkNullIntervals_ =
        Make<QCheckBox>(options, "chkNullIntervals", 5400, 255, 2220, 315, "Include Null Intervals");
    chkNullIntervals_->setToolTip("Click to include empty time intervals");
    chkNullPivots_ = Make<QCheckBox>(options, "chkNullPivots", 5400, 645, 2220, 315, "Include Null Pivots");
    chkNullPivots_->setToolTip("Click to include empty pivot values");
    connect(cboSumBy_, &QComboBox::activated, this,
            [this](int index) { Handle([&] { Wizard().SelectSumBy(index); }); });
    connect(cboPivot_, &QComboBox::activated, this,
            [this](int index) { Handle([&] { Wizard().SelectPivot(index); }); });
    // Raised by setTime as well as by the user, so RefreshVariables blocks it.
    connect(txtInterval_, &QTimeEdit::timeChanged, this,
            [this](const QTime& time) { Handle([&] { Wizard().SetInterval(DayFraction(time)); }); });
    connect(chkNullIntervals_, &QCheckBox::clicked, this,
            [this](bool on) { Handle([&] { Wizard().SetNullIntervals(on ? 1 : 0); }); });
    connect(chkNullPivots_, &QCheckBox::clicked, this,
            [this](bool on) { Handle([&] { Wizard().SetNullPivots(on ? 1 : 0); }); });
}

// The lists of variable items, which stay as the application's template has them.
void frmSelect::FillVariableLists() {
    // Appends without clearing, so a second call would list everything twice. The order is part of
    // the meaning, because the model gets bare positions: variable 3 is row 2 in the raw list,
    // index 3 in the pivot box after "None", and in the "Summarized By" box it comes two places
    // after the first variable, behind the fixed choices.
    const std::shared_ptr<jxaccess::Fields> fields = RequireAccess().Fields();
    for (std::string_view choice : kSumByChoices) cboSumBy_->addItem(Q(choice));
    cboPivot_->addItem("None");
    // Variables are numbered from 1, while the rows of the list start at 0.
    for (int n = 1; n <= fields->Count(); ++n) {
        const QString item = Q(Wizard().VariableItem(n));
        lstRawFields_->addItem(item);
        cboSumBy_->addItem(item);
        cboPivot_->addItem(item);
    }
}

void frmSelect::RefreshVariables() {
    ViewWizard& w = Wizard();
    {
        // Clearing the list raises currentRowChanged, and pickStat would then report a lost
        // selection to the model.
        QSignalBlocker block(lstStatistics_);
        const std::vector<std::string_view>& stats = w.Statistics();
        // The count is compared first, then the texts up to the first difference. The rows are
        // rebuilt only when something differs, so the list does not lose its place on each
        // refresh.
        bool same = lstStatistics_->count() == static_cast<int>(stats.size());
        for (int i = 0; same && i < lstStatistics_->count(); ++i)
            same = lstStatistics_->item(i)->text() == Q(stats[static_cast<size_t>(i)]);
        if (!same) {
            lstStatistics_->clear();
            for (std::string_view stat : stats) lstStatistics_->addItem(Q(stat));
        }
    }
    // The index refers to the statistics just listed, so it can be shown only after they are in
    // place.
    ShowRow(lstStatistics_, w.StatisticIndex());
    ShowRow(lstRawFields_, w.RawFieldIndex());
    ShowIndex(cboSumBy_, w.SumBy());
    ShowIndex(cboPivot_, w.Pivot());
    {
        // Without the blocker, setTime would send the model's own interval back through
        // SetInterval.
        QSignalBlocker block(txtInterval_);
        txtInterval_->setTime(TimeOfDay(w.Interval()));
    }
    txtInterval_->setEnabled(w.IntervalEnabled());
    chkNullIntervals_->setEnabled(w.NullIntervalsEnabled());
    chkNullIntervals_->setChecked(w.NullIntervals() != 0);
    chkNullPivots_->setChecked(w.NullPivots() != 0);
    cmdAdd_->setEnabled(w.AddEnabled());
    cmdDelete_->setEnabled(w.DeleteEnabled());
    cmdReplace_->setEnabled(w.ReplaceEnabled());
    RefreshFieldsGrid();
}

// Rebuilds the preview from the pending result fields, with one grid column for each: row 0 is the
// fixed heading and row 1 holds the caption.
void frmSelect::RefreshFieldsGrid() {
    const ResultFieldTypes& columns = *CurrentView().PendingResultField;
    jxgrid::GridModel& m = grdFields_->Model();
    // Drawing stays off until the matching call at the end, so the grid does not repaint for each
    // cell. A return added in between would leave it off.
    grdFields_->SetRedraw(false);
    m.SetRows(2);
    m.SetFixedRows(1);
    m.SetFixedCols(0);
    m.SetCols(columns.Count());
    const double textHeight = jxqt::PixelsToTwips(QFontMetrics(font()).height());
    // The caption row is six and a half lines of the form's font high, in twips: a line of 240
    // gives 1560.
    m.SetRowHeight(1, static_cast<int>(std::lround(6.5 * textHeight)));
    const int current = Wizard().CurrentColumn();
    // Grid columns count from 0 and result fields from 1, so column 0 shows field 1 under the
    // heading "v1".
    for (int k = 0; k < columns.Count(); ++k) {
        const std::string name = columns.Item(k + 1)->JXfield()->Name();
        m.SetTextMatrix(0, k, "v" + std::to_string(k + 1));
        m.SetTextMatrix(1, k, ViewWizard::GetColumnCaption(name));
        m.SetColAlignment(k, jxgrid::gridAlignCenterTop);
        m.SetColWidth(k, GetColumnWidth(name));
        m.SetBackColor(1, k, k == current ? kCurrentFieldBack : kFieldsBack);
    }
    // The current column can lie outside the grid, for instance when there are no columns; then
    // nothing is selected. ShowCell runs only for a column out of sight, so a refresh does not
    // scroll the grid needlessly.
    if (current >= 0 && current < columns.Count()) {
        grdFields_->Select(1, current, 1, current);
        if (!grdFields_->ColIsVisible(current)) grdFields_->ShowCell(1, current);
    }
    grdFields_->SetRedraw(true);
}

void frmSelect::DoubleClickFields() {
    const int column = grdFields_->Col();
    // Leaves when the grid's column has no field behind it, as in an empty layout.
    if (column < 0 || column >= CurrentView().PendingResultField->Count()) return;
    // The dialog takes the field's number, counted from 1. It is not run through Handle, so the
    // form refreshes itself afterwards, unless the flow has closed in the meantime.
    ShowVarInfoDialog(column + 1, this);
    if (!flow_->Closed()) Refresh();
}

}  // namespace jxselect::qt
