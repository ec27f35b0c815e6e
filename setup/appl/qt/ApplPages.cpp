/*
 * Joins the two pages of the application window, the variable list with its editor control and the
 * grid of all variables, to the logic classes that hold no widgets. SetWindow creates those
 * classes and connects the signals; from then on events go to VariableView, GridEngine or
 * GridEditing, which answer through the host methods and GridViewCells. Both pages work on the
 * window's one EditorState, and its FormFlags carry the current row and the list selection guard.
 * SetWindow has to run before anything else here, as the other methods use the window it stores.
 */
#include "setup/appl/qt/ApplPages.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTimer>

#include "controls/varinfo/qt/ucVarInfo.h"
#include "engine/JXaccess.h"
#include "engine/MemberTargets.h"
#include "platform/qt/Clipboard.h"
#include "platform/qt/Printer.h"
#include "platform/qt/RunModal.h"
#include "platform/qt/Units.h"
#include "platform/qt/grid/Grid.h"
#include "platform/qt/grid/GridPrinter.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Strings.h"
#include "setup/appl/FileCommands.h"
#include "setup/appl/GridDetails.h"
#include "setup/appl/VarListEngine.h"
#include "setup/appl/qt/VariableInfoDialog.h"
#include "setup/appl/qt/frmReplace.h"

namespace jxappl::qt {
namespace {

constexpr const char* kFillPrompt = "Enter Fill Value";
constexpr const char* kFillTitle = "Fill";
constexpr int kPrintMargin = 720;
constexpr const char* kOrderLabel = "ORDER";
// The order buttons stand inside the ORDER label, this far from its edges.
constexpr int kOrderMarginTwips = 30;
constexpr int kOrderButtonTwips = 375;
constexpr int kRightButton = 2;
constexpr int kCtrl = 2;
constexpr int kShift = 1;
constexpr int kTabKey = 9;
// Columns that keep their design width rather than fitting their texts.
constexpr int kLastFittedColumn = 37;
constexpr int kDesignWidth = 1020;
constexpr int kEditSpanColumn = 37;
constexpr int kEditScrollColumn = 3;

// Blue-green-red.
constexpr uint32_t kNormalBack = 0xA8A800;  // RGB(0, 168, 168)
constexpr uint32_t kFixedBack = 0xD2D2A5;   // RGB(165, 210, 210)
constexpr uint32_t kBlack = 0;
constexpr uint32_t kWhite = 0xFFFFFF;

int Alignment(ColumnAlign align) {
    switch (align) {
        case ColumnAlign::Centre: return jxgrid::gridAlignCenterCenter;
        case ColumnAlign::Left: return jxgrid::gridAlignLeftCenter;
        case ColumnAlign::Right: return jxgrid::gridAlignRightCenter;
        case ColumnAlign::General: return jxgrid::gridAlignGeneral;
    }
    // Reached only by a value outside the listed enumerators, which then gets the general
    // alignment.
    return jxgrid::gridAlignGeneral;
}

// A fill or save changes the grid cell by cell: it repaints once, when the work is done.
class SuspendedRedraw {
public:
    // Remembers the earlier setting instead of assuming it was on, so a guard opened while redraw
    // is already off leaves it off.
    explicit SuspendedRedraw(jxgrid::Grid& grid) : grid_(grid), was_(grid.Redraw()) {
        grid_.SetRedraw(false);
    }
    ~SuspendedRedraw() { End(); }
    SuspendedRedraw(const SuspendedRedraw&) = delete;
    SuspendedRedraw& operator=(const SuspendedRedraw&) = delete;
    void End() {
        // End can be called ahead of the destructor, and the second call must not put the old
        // setting back again over a later change.
        if (ended_) return;
        ended_ = true;
        grid_.SetRedraw(was_);
    }

private:
    jxgrid::Grid& grid_;
    bool was_;
    bool ended_ = false;
};

}  // namespace

int GridViewCells::Rows() const {
    return grid_.Model().Rows();
}
std::string GridViewCells::TextMatrix(int row, int col) const {
    return grid_.Model().TextMatrix(row, col);
}
void GridViewCells::SetTextMatrix(int row, int col, const std::string& text) {
    grid_.Model().SetTextMatrix(row, col, text);
}
void GridViewCells::SetCellBackColor(int row, int col, uint32_t color) {
    grid_.Model().SetBackColor(row, col, color);
}
// Selects a range of one cell, so any wider selection the user had is replaced.
void GridViewCells::SetCurrentCell(int row, int col) {
    grid_.Select(row, col, row, col);
}

// The order of construction matters: the engine takes a reference to the cells, and the editing
// class takes both the cells and the engine. The two Build calls come last, because their handlers
// use these objects. The window must already own its grids and menus.
void ApplPages::SetWindow(frmJXApplications& window) {
    window_ = &window;
    view_ =
        std::make_unique<VariableView>(window.State(), window.Flags(), static_cast<VariableViewHost&>(*this));
    cells_ = std::make_unique<GridViewCells>(window.grdVariables());
    gridEngine_ =
        std::make_unique<GridEngine>(window.State(), *cells_, [this](bool dirty) { SetDirty(dirty); });
    editing_ = std::make_unique<GridEditing>(window.State(), *cells_, *gridEngine_);
    BuildVariableView();
    BuildGridView();
}

void ApplPages::BuildVariableView() {
    jxgrid::Grid& list = window_->grdVarList();
    QWidget* frame = list.parentWidget();
    list.SetEditable(false);
    list.SetSelectionMode(jxgrid::gridSelectionByRow);
    // The frame's resize events are the trigger for Arrange, which places everything on this page
    // by hand.
    frame->installEventFilter(this);
    varInfo_ = new jxvarinfo::qt::ucVarInfo(frame);
    varInfo_->setObjectName("varjxsetup");
    orderLabel_ = new QLabel(kOrderLabel, frame);
    orderLabel_->setObjectName("lblOrder");
    multipleVars_ = new QCheckBox(QStringLiteral("Apply to Multiple"), frame);
    multipleVars_->setObjectName("chkMultipleVars");
    connect(multipleVars_, &QCheckBox::clicked, this,
            [this](bool checked) { view_->ApplyToMultipleClicked(checked); });
    orderUp_ = new QPushButton(QString::fromUtf8("\u25B2"), frame);
    orderUp_->setObjectName("cmdOrderUp");
    orderDown_ = new QPushButton(QString::fromUtf8("\u25BC"), frame);
    orderDown_->setObjectName("cmdOrderDown");
    repeat_ = new QTimer(this);
    repeat_->setObjectName("tmrRepeat");
    rightClick_ = window_->findChild<QMenu*>("mnuRightClick");
    // The entries are used by position from here on: 0 adds, 1 inserts, 2 copies and 3 deletes.
    // Reordering the menu means changing these indexes and those in SetCommandStates.
    for (QAction* action : rightClick_->actions()) menuActions_.push_back(action);
    connect(menuActions_[0], &QAction::triggered, this, [this] { view_->AddVar(); });
    connect(menuActions_[1], &QAction::triggered, this, [this] { view_->InsertVar(); });
    connect(menuActions_[2], &QAction::triggered, this, [this] { view_->CopyVar(); });
    connect(menuActions_[3], &QAction::triggered, this, [this] { view_->DeleteVar(); });

    // The moves start on the press, so a held button repeats without a click.
    connect(orderUp_, &QPushButton::pressed, this, [this] {
        view_->OrderButtonDown(false);
        SyncTimer();
    });
    connect(orderDown_, &QPushButton::pressed, this, [this] {
        view_->OrderButtonDown(true);
        SyncTimer();
    });
    // Releasing either button ends the repeat, whichever one started it.
    for (QPushButton* button : {orderUp_, orderDown_}) {
        connect(button, &QPushButton::released, this, [this] {
            view_->OrderButtonUp();
            SyncTimer();
        });
    }
    // RepeatTick may change the interval or switch the repeat off, so the real timer is brought
    // into line after each tick.
    connect(repeat_, &QTimer::timeout, this, [this] {
        view_->RepeatTick();
        SyncTimer();
    });

    // This fires for selections made from code as well as by the user, and SelectRow counts on
    // that.
    list.RowColChange.Connect([this] { view_->RowChanged(); });
    list.KeyDown.Connect([this](int& key, int) { view_->KeyDown(key); });
    list.MouseDown.Connect([this](int, int, int, int) {
        // The row under the pointer may lie outside the list, for example in the empty space below
        // the last variable; it is then passed on as -1.
        const int row = window_->grdVarList().MouseRow();
        if (row < 0 || row >= window_->grdVarList().Model().Rows()) {
            view_->MouseDown(-1);
            return;
        }
        view_->MouseDown(row);
    });
    list.MouseUp.Connect([this](int button, int, int, int) {
        if (button == kRightButton) rightClick_->popup(QCursor::pos());
    });

    connect(varInfo_, &jxvarinfo::qt::ucVarInfo::DataChanged, this, [this] { view_->DataChanged(); });
    connect(varInfo_, &jxvarinfo::qt::ucVarInfo::StructureChange, this, [this] { view_->StructureChange(); });
    connect(varInfo_, &jxvarinfo::qt::ucVarInfo::NameChanged, this,
            [this](std::string&, std::string&) { view_->NameChanged(); });
    connect(varInfo_, &jxvarinfo::qt::ucVarInfo::TypeChanged, this,
            [this](std::string& oldType, std::string& newType) { view_->TypeChanged(oldType, newType); });
    connect(varInfo_, &jxvarinfo::qt::ucVarInfo::Cancel, this, [this] { view_->CancelEdit(); });
}

// VariableView only keeps TimerEnabled and TimerInterval and knows no Qt timer. This copies them
// to the real one, so it has to follow every call that may change them.
void ApplPages::SyncTimer() {
    if (!view_->TimerEnabled) {
        repeat_->stop();
        return;
    }
    repeat_->setInterval(view_->TimerInterval);
    // A timer already running is not started a second time.
    if (!repeat_->isActive()) repeat_->start();
}

bool ApplPages::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Resize && watched == window_->grdVarList().parentWidget()) Arrange();
    // The event is only observed: the base class returns false, so the frame still handles its own
    // resize.
    return QObject::eventFilter(watched, event);
}

// The list takes the page's width beside the editor control, above the ORDER label that holds the
// two order buttons; "Apply to Multiple" stands below the buttons, centred under the list.
void ApplPages::Arrange() {
    jxgrid::Grid& list = window_->grdVarList();
    const QWidget& page = *list.parentWidget();
    const int margin = jxqt::TwipsToPixels(kOrderMarginTwips);
    const int buttonSize = jxqt::TwipsToPixels(kOrderButtonTwips);
    const int textWidth = orderLabel_->fontMetrics().horizontalAdvance(orderLabel_->text());
    // One button with a margin on both sides stands at each end, with the text between them. At 15
    // twips to the pixel, margin and button are 2 and 25 pixels, so the label is 58 pixels plus
    // the text wide and 29 high.
    const int labelWidth = 2 * (margin + buttonSize + margin) + textWidth;
    const int labelHeight = margin + buttonSize + margin;
    const int tabHeight = window_->tbsMode().tabRect(0).height();
    const int editorWidth = jxqt::TwipsToPixels(varInfo_->MaxWidth());
    // The list never gets narrower than the ORDER label. On a narrow page the editor control is
    // pushed to the right rather than the buttons being squeezed.
    const int listWidth = std::max(page.width() - editorWidth - jxqt::TwipsToPixels(200), labelWidth);
    // On a very low page the subtraction goes negative; the list then gets height 0.
    const int listHeight = std::max(page.height() - tabHeight - labelHeight - jxqt::TwipsToPixels(100), 0);
    list.setGeometry(0, 0, listWidth, listHeight);
    // Until FillList has given the list its single column there may be none to fit, or a different
    // number.
    if (list.Model().Cols() == 1) FitListColumn();
    const int labelLeft = (listWidth - labelWidth) / 2;
    orderLabel_->setAlignment(Qt::AlignCenter);
    orderLabel_->setGeometry(labelLeft, listHeight, labelWidth, labelHeight);
    const int buttonTop = listHeight + margin;
    orderDown_->setGeometry(labelLeft + margin, buttonTop, buttonSize, buttonSize);
    orderUp_->setGeometry(labelLeft + labelWidth - margin - buttonSize, buttonTop, buttonSize, buttonSize);
    const QSize check = multipleVars_->sizeHint();
    multipleVars_->setGeometry((listWidth - check.width()) / 2, buttonTop + buttonSize + margin,
                               check.width(), check.height());
    varInfo_->setGeometry(listWidth + jxqt::TwipsToPixels(50), 0, editorWidth, page.height());
}

void ApplPages::Load_Array() {
    // The qualified name is needed: the member function hides the free one, and a plain call would
    // not reach it.
    jxappl::Load_Array(window_->State());
}

void ApplPages::Enable_JXSETUP() {
    window_->HideWorkingControls(false);
}

void ApplPages::Disable_JXSETUP() {
    window_->HideWorkingControls(true);
}

bool ApplPages::HoldsSourceField() const {
    return varInfo_->SourceField() != nullptr;
}

bool ApplPages::Validate() {
    return varInfo_->Validate();
}

// Selects a row while IgnoreListSelect is up, so that handlers can tell this move from one by the
// user. The row change arrives before Select returns, so the flag can drop straight afterwards. It
// ends as false whatever it was before. SelectRow is the counterpart that leaves the flag alone.
void ApplPages::SelectVariableRow(int row) {
    FormFlags& flags = window_->Flags();
    flags.IgnoreListSelect = true;
    window_->grdVarList().Select(row, 0, row, 0);
    flags.IgnoreListSelect = false;
}

void ApplPages::ShowInControl() {
    EditorState& state = window_->State();
    varInfo_->setReadOnly(jxvarinfo::qt::kFullEditing);
    varInfo_->setPopupDirectory(state.PopupFolder);
    varInfo_->setWorkingFolder(state.ApplicationFolder);
    // The member keeps the index shown at this moment, so a later change of CurrentVariable does
    // not alter it.
    displayIndex_ = state.CurrentVariable;
    // The control gets the whole array and the index before the field to edit, so it knows the
    // other variables by the time the source field arrives.
    varInfo_->FieldArray(state.arrVariables, displayIndex_);
    varInfo_->setSourceField(state.DisplayField);
}

void ApplPages::FillList(const std::vector<std::string>& rows) {
    jxgrid::GridModel& list = window_->grdVarList().Model();
    list.Clear();
    // Without heading rows, list row 0 is the first variable: row r shows variable r + 1, the
    // offset CancelEdit adds back.
    list.SetFixedRows(0);
    list.SetFixedCols(0);
    list.SetCols(1);
    list.SetRows(static_cast<int>(rows.size()));
    for (size_t r = 0; r < rows.size(); ++r) list.SetTextMatrix(static_cast<int>(r), 0, rows[r]);
    FitListColumn();
}

void ApplPages::FitListColumn() {
    jxgrid::Grid& list = window_->grdVarList();
    // The viewport's width leaves out a visible scroll bar. Column widths are kept in twips, hence
    // the conversion.
    list.Model().SetColWidth(0, static_cast<int>(jxqt::PixelsToTwips(list.viewport()->width())));
}

int ApplPages::CurrentRow() const {
    return window_->grdVarList().Row();
}

// Raises the row change on purpose, as the host interface promises, and scrolls the row into view.
void ApplPages::SelectRow(int row) {
    jxgrid::Grid& list = window_->grdVarList();
    list.Select(row, 0, row, 0);
    list.ShowCell(row, 0);
}

std::string ApplPages::RowText(int row) const {
    return window_->grdVarList().Model().TextMatrix(row, 0);
}

void ApplPages::SetRowText(int row, const std::string& text) {
    window_->grdVarList().Model().SetTextMatrix(row, 0, text);
}

void ApplPages::SetCommandStates(const VarCommandStates& states) {
    orderUp_->setEnabled(states.up);
    orderDown_->setEnabled(states.down);
    // Entry 0, the add command, has no state of its own and is never switched here.
    menuActions_[1]->setEnabled(states.insert);
    menuActions_[2]->setEnabled(states.copy);
    menuActions_[3]->setEnabled(states.remove);
}

void ApplPages::BuildGridView() {
    jxgrid::Grid& grid = window_->grdVariables();
    grid.SetEditable(true);
    grid.SetSelectionMode(jxgrid::gridSelectionFree);
    grid.SetAllowUserResizing(true);
    jxgrid::GridLook& look = grid.Look();
    look.backColor = kNormalBack;
    look.foreColor = kBlack;
    look.backColorFixed = kFixedBack;
    look.foreColorFixed = kBlack;
    look.backColorSel = kBlack;
    look.foreColorSel = kWhite;
    // The colours are written straight into the grid's own look, so the grid has to be told once
    // they are all set.
    grid.LookChanged();
    grid.BeforeEdit.Connect([this](int row, int col, bool& cancel) {
        if (col != colVarNo) return;
        // The V# column cannot be edited. Trying to do so selects the variable's row up to the
        // span column instead, and brings an early column into view.
        cancel = true;
        jxgrid::Grid& g = window_->grdVariables();
        g.Select(row, col, row, kEditSpanColumn);
        g.ShowCell(row, kEditScrollColumn);
    });
    grid.AfterEdit.Connect([this](int row, int col) { gridEngine_->EndEdit(row, col); });
    grid.RowColChange.Connect([this] {
        const int row = window_->grdVariables().Row();
        // The heading row and "no row" are ignored, so CurrentIndex keeps the last variable row
        // that was current.
        if (row != 0 && row != -1) window_->Flags().CurrentIndex = static_cast<int16_t>(row);
    });
    grid.KeyDown.Connect([this](int& key, int shift) { GridKeyDown(key, shift); });
    grid.KeyUp.Connect([this](int& key, int shift) { GridKeyUp(key, shift); });
    // The right-click menu belongs to the variables' cells: not the headings, not the V# column.
    grid.MouseUp.Connect([this](int button, int, int x, int y) {
        if (button != kRightButton) return;
        const jxgrid::Grid::Hit hit = window_->grdVariables().HitTest(QPoint(x, y));
        if (hit.row >= 1 && hit.col >= 1) rightClickGrid_->popup(QCursor::pos());
    });
    ConnectGridMenu();
    ConnectEditMenu();
    grid.MouseDown.Connect([this](int, int, int, int) {
        jxgrid::Grid& g = window_->grdVariables();
        const int row = g.MouseRow();
        const int col = g.MouseCol();
        if (row <= 0 || col <= 0) return;
        // A press inside the selection leaves it whole, so the right-click commands act on the
        // full range. A press elsewhere moves to that cell first.
        if (!g.Selection().Contains(row, col)) g.Select(row, col, row, col);
    });
    grid.DropText.Connect([this](const std::string& text, const std::vector<std::string>&, int&, int, int) {
        jxgrid::Grid& g = window_->grdVariables();
        const int row = g.MouseRow();
        // Text can be dropped on the cross reference column of a variable row only; a drop
        // anywhere else changes nothing.
        if (row <= 0 || g.MouseCol() != colXref) return;
        g.Model().SetTextMatrix(row, colXref, vb::UCase(text));
        // The cell was written from code, so the step that otherwise follows a user's edit is
        // called directly.
        gridEngine_->EndEdit(row, colXref);
    });
}

void ApplPages::GridKeyDown(int& key, int shift) {
    // An exact comparison: Ctrl together with Shift or another modifier is not taken as one of
    // these commands.
    if (shift != kCtrl) return;
    switch (key) {
        case 'X': Cut_Grid(); break;
        case 'C': Copy_Grid(); break;
        case 'V': Paste_Grid(); break;
        case 'Z': Revert_Cell(); break;
        default: return;
    }
    // Clearing the key marks it as used. The default case returns earlier, so other Ctrl keys stay
    // as they were.
    key = 0;
}

GridRect ApplPages::SelectionRect() const {
    const jxgrid::CellRange range = window_->grdVariables().Selection();
    return {range.row1, range.col1, range.row2, range.col2};
}

void ApplPages::SelectRect(const GridRect& rect) {
    window_->grdVariables().Select(rect.top, rect.left, rect.bottom, rect.right);
}

void ApplPages::Copy_Grid() {
    jxqt::ClearClipboard();
    jxqt::SetClipboardText(editing_->Copy_Grid(SelectionRect()));
}

void ApplPages::Cut_Grid() {
    // Read before the cut, so that the same range can be selected again whatever the cut does to
    // the current cell.
    const GridRect rect = SelectionRect();
    jxqt::ClearClipboard();
    jxqt::SetClipboardText(editing_->Cut_Grid(rect));
    SelectRect(rect);
}

void ApplPages::Paste_Grid() {
    const std::string text = jxqt::ClipboardText();
    if (text.empty()) return;
    jxgrid::Grid& g = window_->grdVariables();
    // Neither a tab nor a line break means one value: "5" leaves the selection as the paste left
    // it, while "5", a tab and "6" selects the pasted range afterwards. Only a carriage return
    // with line feed counts as a break.
    const bool single = text.find('\t') == std::string::npos && text.find("\r\n") == std::string::npos;
    const GridRect pasted = editing_->Paste_Grid(text, g.Row(), g.Col());
    if (!single) SelectRect(pasted);
}

void ApplPages::Revert_Cell() {
    editing_->Revert_Cell(SelectionRect());
}

void ApplPages::FillSelection() {
    const GridRect rect = SelectionRect();
    const std::string start = window_->grdVariables().Model().TextMatrix(rect.top, rect.left);
    const std::optional<std::string> answer = ui::InputBox(kFillPrompt, kFillTitle, start);
    // Cancelling gives no value and stops here. An empty answer is a value and is passed on to the
    // fill.
    if (!answer) return;
    editing_->Fill(rect, *answer);
    SelectRect(rect);
    window_->grdVariables().ShowCell(rect.top, rect.left);
}

void ApplPages::ShowReplace() {
    jxgrid::Grid& g = window_->grdVariables();
    const int col = g.Col();
    if (g.Row() < 0 || col < 0) return;
    // The dialog opens with the column's heading and the current cell's text. The column is
    // captured by value, so replacements stay in it even if the current cell moves while the
    // dialog is open.
    frmReplace dialog(window_, g.Model().TextMatrix(0, col), g.Model().TextMatrix(g.Row(), col),
                      [this, col](const std::string& find, const std::string& with, bool matchCase) {
                          editing_->Replace(col, find, with, matchCase);
                      });
    jxqt::RunModal(dialog);
}

void ApplPages::ShowMultipleDialog() {
    EditorState& state = window_->State();
    VariableInfoDialog dialog(window_, state, VariableInfoDialog::Mode::Multiple, state.CurrentVariable, {},
                              [this](bool dirty) { SetDirty(dirty); });
    jxqt::RunModal(dialog);
}

void ApplPages::SetMultipleChecked(bool checked) {
    multipleVars_->setChecked(checked);
}

void ApplPages::Load_VarInfo() {
    jxgrid::Grid& g = window_->grdVariables();
    // Row 0 holds the headings, so a variable row must be current.
    if (g.Row() < 1) return;
    // Set before Load_GridFields and Save_GridVarInfo run, since neither is handed a row.
    GridDetailsRow = static_cast<int16_t>(g.Row());
    EditorState& state = window_->State();
    Load_GridFields(state, *cells_);
    VariableInfoDialog dialog(
        window_, state, VariableInfoDialog::Mode::GridView, GridDetailsRow,
        [this, &state] { Save_GridVarInfo(state, *cells_, *gridEngine_); },
        [this](bool dirty) { SetDirty(dirty); });
    jxqt::RunModal(dialog);
}

void ApplPages::SelectAllGrid() {
    jxgrid::Grid& g = window_->grdVariables();
    // Begins at the name column in row 1, leaving out headings and variable numbers. A grid with
    // no variables keeps its selection.
    if (g.Model().Rows() > 1) g.Select(1, colName, g.Model().Rows() - 1, kGridColumns - 1);
}

void ApplPages::Print_Grid() {
    jxqt::Printer& printer = jxqt::Printer::Current();
    const std::optional<ui::PrinterSettings> chosen = ui::ShowPrinterDialog(
        {{printer.Orientation(), printer.OutputFile()}, false, window_->effectiveWinId()});
    // Cancelling leaves the printer's settings as they were, since nothing is assigned before this
    // point.
    if (!chosen) return;
    printer.setOrientation(chosen->orientation);
    // An empty file name does not clear an output file set earlier.
    if (!chosen->outputFile.empty()) printer.setOutputFile(chosen->outputFile);
    jxgrid::PrintSettings settings;
    settings.documentName = window_->State().objJXaccess->Title();
    settings.orientation = printer.Orientation();
    settings.marginLeft = settings.marginTop = settings.marginRight = settings.marginBottom = kPrintMargin;
    // The print's road: the output rule on the file chosen, the file placed only whole, a failure told.
    window_->grdVariables().PrintGrid(settings, jxaccess::RefuseOutputFile);
}

void ApplPages::ConnectGridMenu() {
    rightClickGrid_ = window_->findChild<QMenu*>("mnuRightClickGrid");
    for (QAction* item : rightClickGrid_->actions()) {
        const QString name = item->objectName();
        // Entries are matched by object name, not by position, so this menu can be reordered
        // freely; a renamed entry would lose its command without any message.
        if (name == "mnuCutGrid") connect(item, &QAction::triggered, this, [this] { Cut_Grid(); });
        if (name == "mnuCopyGrid") connect(item, &QAction::triggered, this, [this] { Copy_Grid(); });
        if (name == "mnuPasteGrid") connect(item, &QAction::triggered, this, [this] { Paste_Grid(); });
        if (name == "mnuReplace") connect(item, &QAction::triggered, this, [this] { ShowReplace(); });
        if (name == "mnuFill") connect(item, &QAction::triggered, this, [this] { FillSelection(); });
        if (name == "mnuSelectAllGrid") connect(item, &QAction::triggered, this, [this] { SelectAllGrid(); });
        if (name == "mnuVarDetails") connect(item, &QAction::triggered, this, [this] { Load_VarInfo(); });
    }
    // The two revert entries are looked up among all descendants, as actions() lists only the
    // menu's top level and would not reach into a submenu.
    for (QAction* item : rightClickGrid_->findChildren<QAction*>()) {
        if (item->objectName() == "mnuRevertCell")
            connect(item, &QAction::triggered, this, [this] { Revert_Cell(); });
        // Reverting the whole grid means building it again from the variables in the editor state.
        if (item->objectName() == "mnuRevertGrid")
            connect(item, &QAction::triggered, this, [this] { Setup_Grid(); });
    }
}

// The focused control's own cut, copy, paste and undo; the grid's commands on the Grid View.
void ApplPages::ConnectEditMenu() {
    auto* edit = window_->findChild<QMenu*>("mnuEdit");
    for (QAction* item : edit->actions()) {
        const QString name = item->objectName();
        connect(item, &QAction::triggered, this, [this, name] {
            // Looked up when the entry is chosen, not when it is connected, so the command goes to
            // whatever has the focus then. With no focus both casts give null and nothing happens.
            QWidget* focus = QApplication::focusWidget();
            // A child of the grid may hold the focus, so descendants count as the grid. This test
            // comes first, so even a line edit inside the grid gets the grid's commands.
            if (focus == &window_->grdVariables() || (focus && window_->grdVariables().isAncestorOf(focus))) {
                if (name == "mnuEditCut") Cut_Grid();
                if (name == "mnuEditCopy") Copy_Grid();
                if (name == "mnuEditPaste") Paste_Grid();
                if (name == "mnuUndo") Revert_Cell();
            } else if (auto* line = qobject_cast<QLineEdit*>(focus)) {
                if (name == "mnuEditCut") line->cut();
                if (name == "mnuEditCopy") line->copy();
                if (name == "mnuEditPaste") line->paste();
                if (name == "mnuUndo") line->undo();
            } else if (auto* text = qobject_cast<QPlainTextEdit*>(focus)) {
                if (name == "mnuEditCut") text->cut();
                if (name == "mnuEditCopy") text->copy();
                if (name == "mnuEditPaste") text->paste();
                if (name == "mnuUndo") text->undo();
            }
        });
    }
}

void ApplPages::GridKeyUp(int key, int shift) {
    if (key != kTabKey) return;
    jxgrid::Grid& g = window_->grdVariables();
    const int last = g.Model().Rows() - 1;
    if (shift == 0 && g.Row() == last && g.Col() == kGridColumns - 1) {
        g.Select(1, 1, 1, 1);
        g.ShowCell(1, 1);
    } else if (shift == kShift && g.Row() == 1 && g.Col() == 1) {
        g.Select(last, kGridColumns - 1, last, kGridColumns - 1);
        g.ShowCell(last, kGridColumns - 1);
    }
}

// Builds the grid afresh from the variables: shape, headings, data, then widths. Edits held only
// in the cells are lost, so they must be saved beforehand if they are to be kept.
void ApplPages::Setup_Grid() {
    jxgrid::Grid& grid = window_->grdVariables();
    jxgrid::GridModel& model = grid.Model();
    const SuspendedRedraw suspended(grid);
    const int n = UBound(window_->State().arrVariables);
    model.Clear(jxgrid::gridClearScrollable, jxgrid::gridClearEverything);
    model.SetCols(kGridColumns);
    model.SetFixedRows(1);
    model.SetFixedCols(1);
    // One row more than there are variables, for the headings: 5 variables give 6 rows, and
    // variable i stands in row i.
    model.SetRows(n + 1);
    for (int c = 0; c < kGridColumns; ++c) {
        const ColumnInfo& column = kColumns[static_cast<size_t>(c)];
        model.SetTextMatrix(0, c, std::string(column.caption));
        model.SetFixedAlignment(c, jxgrid::gridAlignCenterCenter);
        model.SetColAlignment(c, Alignment(column.align));
    }
    model.SetRowHeight(0, model.DefaultRowHeight() * 2);
    gridEngine_->Load_Grid_Data();
    grid.LookChanged();
    model.SetFrozenCols(2);
    // Has to follow the loading of the data, because the widths are fitted to the texts.
    grid.AutoSize(0, kLastFittedColumn);
    // Doubles the fitted width, so it must come after AutoSize, which would otherwise overwrite
    // it.
    model.SetColWidth(colName, model.ColWidth(colName) * 2);
    for (int c = kLastFittedColumn + 1; c < kGridColumns; ++c) model.SetColWidth(c, kDesignWidth);
}

bool ApplPages::Save_Grid() {
    jxgrid::Grid& grid = window_->grdVariables();
    SuspendedRedraw suspended(grid);
    return gridEngine_->Save_Grid([&grid, &suspended] {
        // When the engine calls this, redraw has to be back on before the cell is scrolled into
        // view and opened for editing. The guard's destructor then does nothing more.
        suspended.End();
        grid.ShowCell(grid.Row(), grid.Col());
        grid.EditCell();
    });
}

}  // namespace jxappl::qt
