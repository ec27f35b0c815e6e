/*
 * Handles keyboard, mouse and focus input in the entry grid, where row m holds entry m and column
 * 2 its value. Handlers subscribed in the constructor recolour the cells the cursor leaves and
 * enters, and take an edit through preparation, start, check and formatting. Grid_StartEdit is the
 * fork: it lets the cell editor open, or cancels it and opens the picker, long-text box or
 * averaging sub-grid instead. A picked answer returns through OnSelectedAnswer, which fills the
 * cell and moves on to the next row. CurrentEntry, PendingKey, EditRefused and Saving in the
 * shared EntryState carry facts from one handler to another.
 */
#include "controls/update/qt/EntryGridEditing.h"

#include <QApplication>
#include <QGroupBox>
#include <QPushButton>

#include "charts/qt/QtPainting.h"
#include "controls/update/EntryActions.h"
#include "controls/update/EntryColors.h"
#include "controls/update/EntryKeys.h"
#include "controls/update/EntryValidation.h"
#include "controls/update/UpdateRoutines.h"
#include "controls/update/qt/AvgGridEditing.h"
#include "controls/update/qt/EntryGridScreen.h"
#include "controls/update/qt/JXupdateControl.h"
#include "controls/update/qt/LongTextBox.h"
#include "controls/update/qt/PopupControl.h"
#include "platform/qt/Units.h"
#include "platform/qt/cToolTip.h"
#include "platform/qt/grid/Grid.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Strings.h"

namespace jxupdate::qt {
namespace {

// Must equal kEntryGridScreenValueCol, because SetupGrid lays out the column that these handlers
// read and write.
constexpr int kEntryGridEditingValueCol = 2;
constexpr int kEntryGridEditingKeyDelete = 46;
constexpr int kKeyF8 = 119;
constexpr int kKeyF9 = 120;
constexpr int kKeyF10 = 121;
constexpr int kTipMarginTwips = 100;
constexpr int32_t kTipBack = Rgb(255, 255, 255);
constexpr int kTipDelay = 300;
constexpr int kWholeWindow = -1;

// A negative "no colour" result must be filtered out before this cast, as ShowDueColor does: -1
// would become 0xFFFFFFFF.
uint32_t EntryGridEditingColour(int32_t c) {
    return static_cast<uint32_t>(c);
}

}  // namespace

// Both helpers receive *this while toolTip_, beeps_ and connections_ are not yet constructed, so
// their constructors may keep the reference but must not use those members through it.
EntryGridEditing::EntryGridEditing(JXupdateControl& control, EntryGridScreen& screen)
    : control_(control),
      screen_(screen),
      textBox_(std::make_unique<LongTextBox>(control, *this)),
      averaging_(std::make_unique<AvgGridEditing>(control, *this)) {
    auto& grid = control_.Grid();
    connections_.push_back(grid.EnterCell.Subscribe([this] { Grid_EnterCell(); }));
    connections_.push_back(grid.LeaveCell.Subscribe([this] { Grid_LeaveCell(); }));
    connections_.push_back(grid.Click.Subscribe([this] { Grid_Click(); }));
    // The cancel flag is dropped here because Grid_StartEdit decides whether editing may begin.
    connections_.push_back(
        grid.BeforeEdit.Subscribe([this](int row, int col, bool&) { Grid_BeforeEdit(row, col); }));
    connections_.push_back(grid.StartEdit.Subscribe(
        [this](int row, int col, bool& cancel) { Grid_StartEdit(row, col, cancel); }));
    connections_.push_back(grid.ValidateEdit.Subscribe(
        [this](int row, int col, bool& cancel) { Grid_ValidateEdit(row, col, cancel); }));
    connections_.push_back(grid.AfterEdit.Subscribe([this](int row, int col) { Grid_AfterEdit(row, col); }));
    connections_.push_back(grid.LostFocus.Subscribe([this] { Grid_LostFocus(); }));
    connections_.push_back(grid.KeyDown.Subscribe([this](int& key, int) { Grid_KeyDown(key); }));
    connections_.push_back(
        grid.KeyPress.Subscribe([this](int& ascii) { Grid_KeyPress(control_.Grid().Row(), ascii); }));
    connections_.push_back(
        grid.KeyPressEdit.Subscribe([this](int row, int, int& ascii) { Grid_KeyPressEdit(row, ascii); }));
    connections_.push_back(
        grid.KeyDownEdit.Subscribe([this](int row, int, int& key, int) { Grid_KeyDownEdit(row, key); }));
    // With the cell editor open the function keys act on release, since Grid_KeyDownEdit does not
    // handle them. Setting the key to 0 marks it as used.
    connections_.push_back(grid.KeyUpEdit.Subscribe([this](int, int, int& key, int) {
        if (FunctionKey(key)) key = 0;
    }));
    connections_.push_back(
        grid.MouseMove.Subscribe([this](int, int, int x, int y) { Grid_MouseMove(x, y); }));
    // One value cell at a time: a range the mouse or Shift would select shrinks to the cursor.
    connections_.push_back(grid.SelChange.Subscribe([this] {
        // The comparison also ends any repetition: after the shrink RowSel equals Row and ColSel
        // equals Col, so a further SelChange does nothing.
        auto& g = control_.Grid();
        if (g.Row() >= 0 && (g.RowSel() != g.Row() || g.ColSel() != g.Col()))
            g.Select(g.Row(), g.Col(), g.Row(), g.Col(), false);
    }));
    // Passing this as context makes Qt drop both connections when the object dies, so they need no
    // place in connections_.
    connect(control_.cmdPrevValue(), &QPushButton::clicked, this, [this] { cmdPrevValue_Click(); });
    connect(control_.PopupControl1(), &PopupControl::OnSelectedAnswer, this,
            [this](const std::string& key, const std::string& answer, bool cancel) {
                OnSelectedAnswer(key, answer, cancel);
            });
}

// Defined here because unique_ptr needs the complete helper types to delete them. Members die in
// reverse order, so connections_ is released before the helpers that its handlers call.
EntryGridEditing::~EntryGridEditing() = default;

EntryState& EntryGridEditing::State() const {
    return control_.State();
}

void EntryGridEditing::Trace(const char* procedure, int row, int col) const {
    DebugPrint(procedure, "Row=" + std::to_string(row) + ", Col=" + std::to_string(col));
}

void EntryGridEditing::Beep() {
    ++beeps_;
    QApplication::beep();
}

QFont EntryGridEditing::OwnFont() const {
    return jxcharts::qt::ToQFont(jxcharts::ToLogicalFont(control_.Font(), 96));
}

// A row without an entry also yields false, so callers that need a real entry must test HasEntry
// themselves.
bool EntryGridEditing::IsProtected(int row) const {
    return State().HasEntry(row) && State().EntryAt(row).Required == "P";
}

// Judges the text now in the cell, not the entry's stored Value, so the mark in column 0 follows
// what was typed. A negative result leaves that column's colour as it was.
void EntryGridEditing::ShowDueColor(int row) {
    if (!State().HasEntry(row)) return;
    auto& model = control_.Grid().Model();
    const int32_t due =
        jxupdate::ShowDueColor(State().EntryAt(row), model.TextMatrix(row, kEntryGridEditingValueCol));
    if (due >= 0) model.SetForeColor(row, 0, EntryGridEditingColour(due));
}

// The text goes in first because ShowDueColor reads it back from the cell.
void EntryGridEditing::SetCellText(int row, const std::string& text) {
    control_.Grid().Model().SetTextMatrix(row, kEntryGridEditingValueCol, text);
    ShowDueColor(row);
}

// Gives the cursor's cell its entered colours, then makes its row the current entry and shows that
// entry's details. Both the entry and the grid row are tested, because SetupGrid shrinks the grid
// to its header while the entries still exist.
void EntryGridEditing::Grid_EnterCell() {
    auto& grid = control_.Grid();
    const int row = grid.Row();
    Trace("Grid_EnterCell", row, grid.Col());
    EntryState& state = State();
    if (row <= 0 || grid.Col() <= 0 || !state.HasEntry(row) || row >= grid.Model().Rows() || !state.JXselect)
        return;
    auto& model = grid.Model();
    const int32_t s = ValueColor(state, row, model.TextMatrix(row, kEntryGridEditingValueCol));
    model.SetBackColor(row, kEntryGridEditingValueCol, EntryGridEditingColour(state.Colors.NeutralColor));
    model.SetForeColor(row, kEntryGridEditingValueCol, EntryGridEditingColour(s));
    // The selection colour belongs to the whole grid, not to a cell, so it is worked out again for
    // each cell entered and needs LookChanged to take effect.
    grid.Look().foreColorSel = EntryGridEditingColour(EnteredTextColor(state.Colors, s));
    grid.LookChanged();
    screen_.DisplayVarInfo(state, row);
    // CurrentEntry is set before UpdateCurrentCol, which gets no row passed to it.
    state.CurrentEntry = row;
    DebugPrint("Grid_EnterCell", "UpdateCurrentCol: " + std::to_string(row));
    state.UpdateCurrentCol();
    // Editors opened for the previous row are put away here; Grid_StartEdit opens the one this row
    // needs.
    control_.PopupControl1()->hide();
    const std::string& type = state.EntryAt(row).FieldType;
    if (type == "A") control_.fraNumeric()->show();
    if (type == "N" || type == "A") screen_.ShowLimits(state, row);
    averaging_->Hide();
    textBox_->Hide();
}

// Undoes the colours of Grid_EnterCell, working from the text the cell holds now, so a changed
// value rests in its new colour.
void EntryGridEditing::Grid_LeaveCell() {
    auto& grid = control_.Grid();
    const int row = grid.Row();
    Trace("Grid_LeaveCell", row, grid.Col());
    EntryState& state = State();
    // The grid raises it also while it shrinks, for a row it no longer has.
    if (row <= 0 || grid.Col() <= 0 || row > state.EntryCount() || row >= grid.Model().Rows() ||
        !state.JXselect)
        return;
    auto& model = grid.Model();
    const int32_t s = ValueColor(state, row, model.TextMatrix(row, kEntryGridEditingValueCol));
    const CellColors rest = ValueCellColors(state.Colors, state.ClassicColor, s);
    // The classic scheme rests on the grid's background, set on the cell being left.
    model.SetForeColor(row, kEntryGridEditingValueCol, EntryGridEditingColour(rest.Text));
    // KeepBack is not consulted, unlike in ColourValueCell: Grid_EnterCell has overwritten the
    // background, so it has to be written again.
    model.SetBackColor(row, state.ClassicColor ? grid.Col() : kEntryGridEditingValueCol,
                       EntryGridEditingColour(rest.Back));
}

// Walks down one row at a time. With 5 entries and rows 3 and 4 protected, a start on 3 ends on 5
// and returns true. If 5 is protected too, the walk still stops there, records 5 as current and
// returns false.
bool EntryGridEditing::SkipProtected() {
    auto& grid = control_.Grid();
    EntryState& state = State();
    // A refused Select leaves the cursor where it is, so without the break the loop would never
    // end.
    while (grid.Row() < state.EntryCount() && IsProtected(grid.Row()))
        if (!grid.Select(grid.Row() + 1, kEntryGridEditingValueCol, grid.Row() + 1,
                         kEntryGridEditingValueCol))
            break;
    if (!IsProtected(grid.Row())) return true;
    state.CurrentEntry = grid.Row();
    state.UpdateCurrentCol();
    return false;
}

// Also run by OnSelectedAnswer to open the next row. PendingKey is cleared first because an editor
// opened this way has no character that opened it.
void EntryGridEditing::Grid_Click() {
    auto& grid = control_.Grid();
    Trace("Grid_Click", grid.Row(), grid.Col());
    EntryState& state = State();
    state.PendingKey = 0;
    if (!state.HasEntry(grid.Row())) return;
    if (IsProtected(grid.Row()) && !SkipProtected()) return;
    // Read from the grid again, since SkipProtected may have moved the cursor.
    state.CurrentEntry = grid.Row();
    state.UpdateCurrentCol();
    grid.EditCell();
}

// Stores the mask and length limit with the cell before its editor opens. Types other than "T" get
// a maxLength of 0; their values are checked in Grid_ValidateEdit.
void EntryGridEditing::Grid_BeforeEdit(int row, int col) {
    Trace("Grid_BeforeEdit", row, col);
    const EntryState& state = State();
    if (!state.HasEntry(row)) return;
    const EntryInfo& e = state.EntryAt(row);
    jxgrid::EditorSettings editor;
    editor.mask = e.EditMask;
    editor.maxLength = e.FieldType == "T" ? FieldLength(state, row) : 0;
    control_.Grid().Model().SetCellEditor(row, col, editor);
}

// Tests the longest possible entry rather than the present text: a field length of 4 measures
// "WWWW". The answer therefore depends on the field and column width, not on what is typed.
bool EntryGridEditing::FitsCell(int row) const {
    auto& grid = control_.Grid();
    // A negative length cast to size_t would ask for an enormous string, hence the floor of 0.
    const std::string widest(static_cast<size_t>(std::max(0, FieldLength(State(), row))), 'W');
    const QRect cell = grid.CellRect(row, kEntryGridEditingValueCol);
    // A cell without a visible rectangle falls back to its column width, which the model keeps in
    // twips while text is measured in pixels.
    const int cellWidth =
        cell.isEmpty() ? jxqt::TwipsToPixels(grid.Model().ColWidth(kEntryGridEditingValueCol)) : cell.width();
    return grid.TextWidth(widest, OwnFont()) <= cellWidth;
}

// Setting cancel stops the cell editor. Each branch that opens another editor must set it, or two
// editors would be open on one value.
void EntryGridEditing::Grid_StartEdit(int row, int col, bool& cancel) {
    Trace("Grid_StartEdit", row, col);
    auto& grid = control_.Grid();
    EntryState& state = State();
    if (!state.HasEntry(grid.Row()) || !state.JXselect) {
        cancel = true;
        return;
    }
    if (IsProtected(grid.Row())) {
        SkipProtected();
        cancel = true;
        return;
    }
    averaging_->Hide();
    const std::string& type = state.EntryAt(row).FieldType;
    if (type == "P") {
        OpenPopup(row);
        cancel = true;
        return;
    }
    // Rows 1 and 2 keep the cell editor whatever their length. Grid_KeyPress repeats this
    // condition to know which editor will take the key, so both must change together.
    if (type == "T" && row > 2 && !FitsCell(row)) {
        textBox_->Open(row);
        cancel = true;
        return;
    }
    if (type == "T") textBox_->Hide();
    if (type == "A") {
        averaging_->Open(row);
        cancel = true;
        return;
    }
    // Reached only when the cell editor really opens; Grid_LeaveCell later gives the value its
    // resting colour.
    grid.Model().SetForeColor(row, col, EntryGridEditingColour(state.Colors.HighlightColor));
}

void EntryGridEditing::Grid_ValidateEdit(int row, int col, bool& cancel) {
    Trace("Grid_ValidateEdit", row, col);
    EntryState& state = State();
    // Cleared before each check, so a value that passes releases the function keys held by an
    // earlier refusal.
    state.EditRefused = false;
    if (!state.JXselect) return;
    auto& grid = control_.Grid();
    const std::string text = vb::Trim(grid.EditText());
    // An empty message means the value is accepted.
    const std::string message = ValidateValue(state, row, text);
    if (message.empty()) return;
    RefuseEdit(state, grid.Model(), row, kEntryGridEditingValueCol, text, message);
    cancel = true;
}

// Takes the model and cell as arguments so that it is not tied to the entry grid.
void EntryGridEditing::RefuseEdit(EntryState& state, jxgrid::GridModel& model, int row, int col,
                                  const std::string& text, const std::string& message) {
    // The refused text shows behind the message, then the cell is left empty.
    model.SetTextMatrix(row, col, text);
    ui::MsgBox(message, ui::vbExclamation, kValidationTitle);
    // Emptying the cell after the box has closed also removes text that Grid_LostFocus may have
    // written while the box had the focus.
    model.SetTextMatrix(row, col, "");
    state.EditRefused = true;
}

// Works on the text already in the cell. Formatting comes before the due mark, which is judged
// from the formatted text.
void EntryGridEditing::Grid_AfterEdit(int row, int col) {
    Trace("Grid_AfterEdit", row, col);
    EntryState& state = State();
    if (!state.HasEntry(row)) return;
    auto& model = control_.Grid().Model();
    model.SetTextMatrix(row, col, FormatTyped(model.TextMatrix(row, col), state.EntryAt(row).ValueFormat));
    if (state.JXselect) ShowDueColor(row);
}

// Copies an open editor's text into the cell, so that code reading the cells after the focus has
// moved finds what was typed.
void EntryGridEditing::Grid_LostFocus() {
    auto& grid = control_.Grid();
    Trace("Grid_LostFocus", grid.Row(), grid.Col());
    // A refused text stays in the editor only: the cell keeps the emptied value.
    if (grid.IsEditing() && !State().EditRefused)
        grid.Model().SetTextMatrix(grid.Row(), grid.Col(), grid.EditText());
}

// True means the key was one of the three, even when nothing was done; callers then set it to 0 so
// the grid does not act on it as well.
bool EntryGridEditing::FunctionKey(int keyCode) {
    QPushButton* button = keyCode == kKeyF8    ? control_.cmdCancel()
                          : keyCode == kKeyF9  ? control_.cmdPrevValue()
                          : keyCode == kKeyF10 ? control_.cmdSave()
                                               : nullptr;
    if (!button) return false;
    EntryState& state = State();
    // A running save takes no second save, cancel or previous value from its message loop.
    if (state.Saving) return true;
    // Focus moves before EditRefused is read, because leaving the editor can run the check that
    // sets it. The other order could act on a value about to be refused.
    button->setFocus(Qt::OtherFocusReason);
    if (state.EditRefused) return true;
    if (keyCode == kKeyF8) control_.cmdCancel_Click();
    if (keyCode == kKeyF9) cmdPrevValue_Click();
    if (keyCode == kKeyF10) control_.cmdSave_Click();
    return true;
}

// Without an open editor, Delete and Backspace empty the whole value. The key is used up even on a
// protected row, so the grid cannot apply its own handling there.
void EntryGridEditing::Grid_KeyDown(int& keyCode) {
    if (keyCode == kEntryGridEditingKeyDelete || keyCode == kKeyBackspace) {
        const int row = control_.Grid().Row();
        if (row >= 1 && State().HasEntry(row) && !IsProtected(row)) SetCellText(row, "");
        keyCode = 0;
        return;
    }
    if (FunctionKey(keyCode)) keyCode = 0;
}

void EntryGridEditing::Grid_KeyPress(int row, int& keyAscii) {
    EntryState& state = State();
    // Enter is never kept, as it is no character of a value. Other keys are kept raw at first and
    // replaced below if the editor's rules apply.
    state.PendingKey = keyAscii == kKeyEnter ? 0 : keyAscii;
    if (!state.HasEntry(row) || keyAscii == kKeyEnter) return;
    // The character that opens the cell editor obeys the editor's own rules.
    const std::string& type = state.EntryAt(row).FieldType;
    const bool cellEditor = type == "N" || (type == "T" && (row <= 2 || FitsCell(row)));
    // A quote passes through the rules for every type, including those edited outside the cell.
    if (!cellEditor && keyAscii != kKeyQuote) return;
    Grid_KeyPressEdit(row, keyAscii);
    // Stored again because the rules may have changed the key; otherwise PendingKey would still
    // hold the raw character.
    state.PendingKey = keyAscii;
}

void EntryGridEditing::Grid_KeyPressEdit(int row, int& keyAscii) {
    const KeyDecision d = EditorKey(State(), row, keyAscii);
    if (d.Beep) Beep();
    keyAscii = d.Key;
}

// Enter moves down before the grid handles the key. On row 3 of 5 the cursor goes to 4; on row 5
// the key is left to the grid.
void EntryGridEditing::Grid_KeyDownEdit(int row, int& keyCode) {
    auto& grid = control_.Grid();
    EntryState& state = State();
    if (keyCode == kKeyEscape) {
        // The editor stays open on the value the row was shown with.
        if (state.HasEntry(row)) grid.SetEditText(state.EntryAt(row).Value);
        keyCode = 0;
        return;
    }
    if (keyCode != kKeyEnter || grid.Row() >= state.EntryCount()) return;
    // A refused value keeps the editor open; the key must not validate it a second time.
    if (!MoveDown()) keyCode = 0;
}

// Select reports false when the cursor could not move, and CurrentEntry then stays untouched.
// Protected rows are not skipped here; Grid_StartEdit does that once editing is tried.
bool EntryGridEditing::MoveDown() {
    auto& grid = control_.Grid();
    EntryState& state = State();
    if (grid.Row() >= state.EntryCount()) return false;
    if (!grid.Select(grid.Row() + 1, kEntryGridEditingValueCol, grid.Row() + 1, kEntryGridEditingValueCol))
        return false;
    state.CurrentEntry = grid.Row();
    state.UpdateCurrentCol();
    return true;
}

// Tests Saving itself because a click on the button does not pass through FunctionKey. Focus
// returns to the grid even when no value was copied, since the button has taken it.
void EntryGridEditing::cmdPrevValue_Click() {
    EntryState& state = State();
    if (state.Saving) return;
    const int row = control_.Grid().Row();
    if (row >= 1 && state.HasEntry(row) && !IsProtected(row))
        control_.Grid().Model().SetTextMatrix(row, kEntryGridEditingValueCol, state.EntryAt(row).PrevValue);
    control_.Grid().setFocus(Qt::OtherFocusReason);
}

// Copies the request into the picker before opening it. The answer comes later through
// OnSelectedAnswer, not as a result of this call.
void EntryGridEditing::OpenPopup(int row) {
    EntryState& state = State();
    const PopupRequest r =
        PopupRequestFor(state, row, control_.Grid().Model().TextMatrix(row, kEntryGridEditingValueCol));
    PopupControl* picker = control_.PopupControl1();
    picker->SourcePath = r.SourcePath;
    picker->SourceFile = r.SourceFile;
    picker->DefaultKey = r.DefaultKey;
    picker->DefaultText = r.DefaultText;
    // The casts narrow to 16 bits, so the request's numbers must stay within 32767.
    picker->PopupLength = static_cast<int16_t>(r.PopupLength);
    picker->PopupKeyID = static_cast<int16_t>(r.PopupKeyID);
    picker->PopupUpperCase = r.PopupUpperCase;
    picker->PopupCompData = static_cast<int16_t>(r.PopupCompData);
    picker->show();
    picker->setKeyPrefix(true);
    picker->setFocus(Qt::OtherFocusReason);
    picker->OpenPopup();
}

// The answer goes to the row the cursor is on now, as no row is passed along with it. Cancelling
// keeps the old text and only refreshes the due mark.
void EntryGridEditing::OnSelectedAnswer(const std::string& key, const std::string& answer, bool cancel) {
    auto& grid = control_.Grid();
    const int row = grid.Row();
    if (cancel) {
        control_.PopupControl1()->hide();
        grid.setFocus(Qt::OtherFocusReason);
        ShowDueColor(row);
        return;
    }
    DebugPrint("OnSelectedAnswer", "Key=" + key + ", Answer=" + answer);
    EntryState& state = State();
    if (!state.HasEntry(row)) return;
    const std::string t = PopupAnswerText(key, answer, FieldLength(state, row), IsUpperCaseText(state, row));
    SetCellText(row, t);
    grid.setFocus(Qt::OtherFocusReason);
    // An empty answer clears the value and stays on this row instead of moving on.
    if (t.empty()) {
        control_.PopupControl1()->hide();
        return;
    }
    // After row 3 of 5, row 4 is selected and Grid_Click passes over protected rows and opens the
    // next editor, so entry continues without another click.
    if (grid.Row() < state.EntryCount() &&
        grid.Select(row + 1, kEntryGridEditingValueCol, row + 1, kEntryGridEditingValueCol))
        Grid_Click();
}

void EntryGridEditing::Grid_MouseMove(int x, int y) {
    auto& grid = control_.Grid();
    EntryState& state = State();
    const jxgrid::Grid::Hit hit = grid.HitTest(QPoint(x, y));
    // Moves within one cell end here, so the tooltip is not rebuilt for every pixel.
    if (hit.row == state.TipRow && hit.col == state.TipCol) return;
    state.TipRow = hit.row;
    state.TipCol = hit.col;
    if (!toolTip_) toolTip_ = std::make_unique<jxqt::cToolTip>();
    QWidget* window = grid.viewport();
    // The old tip goes before the checks below, so that a header, an empty area or a value that
    // fits shows none.
    toolTip_->DelToolTip(window, kWholeWindow);
    tipText_.clear();
    if (hit.row < 1 || hit.row >= grid.Model().Rows() || hit.col < 1) return;
    const std::string text = grid.Model().TextMatrix(hit.row, hit.col);
    const QRect cell = grid.CellRect(hit.row, hit.col);
    // The margin is about 7 pixels at 96 dots per inch: in a cell 100 pixels wide, a text of 95
    // gets a tip and one of 90 does not.
    if (grid.TextWidth(text, OwnFont()) + jxqt::TwipsToPixels(kTipMarginTwips) <= cell.width()) return;
    toolTip_->setBkColor(kTipBack);
    toolTip_->setTxtColor(kBlack);
    toolTip_->setDelayTime(kTipDelay);
    toolTip_->setVisibleTime(-1);
    toolTip_->setStyle(jxqt::cToolTip::BalloonStyle);
    toolTip_->SetToolTipObj(window, text, false);
    toolTip_->setAlwaysOnTop(false);
    tipText_ = text;
}

}  // namespace jxupdate::qt
