/*
 * Edits the units of measure in a two-column grid that mirrors a UnitsEditor. Adding, deleting and
 * moving change the editor first, then Refill rebuilds the grid from it; typed text goes the other
 * way, from AfterEdit into the editor. Row 0 is the header, so the unit at index i sits in row i +
 * 1. The editor also keeps whether Save and Delete are enabled, and UpdateButtons copies that to
 * the buttons.
 */
#include "setup/global/qt/UnitsScreen.h"

#include <QLineEdit>

#include "platform/qt/Text.h"
#include "setup/global/GlobalTexts.h"

namespace jxglobal::qt {
namespace {

constexpr int kCtrlMask = 2;

// The digit of a main-row or keypad digit key; -1 for other keys.
int DigitOf(int key) {
    if (key >= '0' && key <= '9') return key - '0';
    // Keypad digits run from 96 to 105, so 101 gives 5, just as '5' of the main row does.
    if (key >= 96 && key <= 105) return key - 96;
    return -1;
}

}  // namespace

UnitsScreen::UnitsScreen(QWidget* parent, std::string unitsFile)
    : QGroupBox(QStringLiteral("Units of Measure"), parent),
      editor_(std::move(unitsFile)),
      grdUnits(new jxgrid::Grid(this)),
      UpDownUnits(new UpDownArrows(this)),
      fraUnitFunction(new ButtonFrame(this)) {
    grdUnits->SetEditable(true);
    connect(UpDownUnits->up, &QToolButton::clicked, this, [this] { MoveUp(); });
    connect(UpDownUnits->down, &QToolButton::clicked, this, [this] { MoveDown(); });

    connect(fraUnitFunction->add, &QPushButton::clicked, this, [this] {
        const int row = editor_.Add();
        Refill();
        grdUnits->Select(row, 0, row, 0);
        grdUnits->setFocus();
        grdUnits->EditCell();
    });
    connect(fraUnitFunction->remove, &QPushButton::clicked, this, [this] {
        if (!editor_.Delete(grdUnits->Row())) return;
        Refill();
        // With the last unit gone there is no row 1 to select.
        if (editor_.Units().empty()) return;
        grdUnits->Select(1, 0, 1, 0);
    });
    connect(fraUnitFunction->save, &QPushButton::clicked, this, [this] { Save(); });

    grdUnits->AfterEdit.Connect([this](int row, int col) {
        const std::string text = grdUnits->Model().TextMatrix(row, col);
        col == 0 ? editor_.SetUnit(row, text) : editor_.SetDescription(row, text);
        editor_.SetUnitsChanged();
        UpdateButtons();
    });
    grdUnits->RowColChange.Connect([this] {
        editor_.SetDeleteEnabled(grdUnits->Row() > 0);
        UpdateButtons();
    });
    grdUnits->KeyDownEdit.Connect(
        [this](int row, int col, int& key, int shift) { OnKeyDownEdit(row, col, key, shift); });
    new TabWrap(*grdUnits, *fraUnitFunction->add, *fraUnitFunction->help);
}

void UnitsScreen::OnKeyDownEdit(int, int col, int& key, int shift) {
    // Works in the unit column alone, and the mask must match exactly: Ctrl with Shift or Alt is
    // left to the grid.
    if (col != 0 || shift != kCtrlMask) return;
    const int digit = DigitOf(key);
    const std::optional<char> symbol = digit < 0 ? std::nullopt : UnitSymbolForDigit(digit);
    if (!symbol) return;
    if (auto* line = grdUnits->viewport()->findChild<QLineEdit*>())
        line->insert(jxqt::FromAnsi(std::string(1, *symbol)));
    // The key goes back by reference as 0, so the grid has no digit left to handle after the
    // symbol.
    key = 0;
}

void UnitsScreen::Refill() {
    jxgrid::GridModel& m = grdUnits->Model();
    // Read before the row count changes, since the position may not survive that. It is restored
    // below only if the row still exists: with row 5 of five units current and one unit deleted,
    // Rows() is 5 and row 5 is out of range.
    const int row = grdUnits->Row(), col = grdUnits->Col();
    m.SetCols(2);
    m.SetFixedCols(0);
    m.SetRows(1 + static_cast<int>(editor_.Units().size()));
    m.SetFixedRows(1);
    m.SetTextMatrix(0, 0, "Unit");
    m.SetTextMatrix(0, 1, "Unit Description");
    for (size_t i = 0; i < editor_.Units().size(); ++i) {
        m.SetTextMatrix(static_cast<int>(i) + 1, 0, editor_.Units()[i].unit);
        m.SetTextMatrix(static_cast<int>(i) + 1, 1, editor_.Units()[i].description);
    }
    if (row >= 1 && row < m.Rows()) grdUnits->Select(row, col, row, col);
    UpdateButtons();
}

void UnitsScreen::UpdateButtons() {
    fraUnitFunction->save->setEnabled(editor_.SaveEnabled());
    fraUnitFunction->remove->setEnabled(editor_.DeleteEnabled());
}

void UnitsScreen::LoadUnitsData() {
    grdUnits->Clear();
    editor_.LoadUnitsData();
    Refill();
    if (!editor_.Units().empty()) grdUnits->Select(1, 0, 1, 0);
    grdUnits->AutoSize(0, 0, true, 150);
    // The description column stays at least 4000 wide, even when nothing has widened it.
    grdUnits->Model().SetColWidth(1, std::max(grdUnits->Model().ColWidth(1), 4000));
    UpdateButtons();
}

void UnitsScreen::ResizeUnits() {
    const int w = jxqt::PixelsToWholeTwips(width()), h = jxqt::PixelsToWholeTwips(height());
    // The arrows take a quarter of the height, centred: h 8000 makes them 2000 high at 3000. They
    // end at 50 + 250 = 300, where the grid and the button row begin.
    jxqt::PlaceInTwips(*UpDownUnits, 50, (h - h / 4) / 2, 250, h / 4);
    jxqt::PlaceInTwips(*fraUnitFunction, 300, h - 850, w - 500, 550);
    jxqt::PlaceInTwips(*grdUnits, 300, 200, w - 500, h - 850 - 200);
    fraUnitFunction->LayoutButtons(w - 500);
}

bool UnitsScreen::Validate() {
    // Without this commit, the check would miss text still open in a cell.
    grdUnits->CommitEdit();
    const std::optional<UnitsEditor::Invalid> invalid = editor_.ValidateUnits();
    if (!invalid) return true;
    grdUnits->Select(invalid->row, invalid->col, invalid->row, invalid->col);
    grdUnits->setFocus();
    return false;
}

bool UnitsScreen::Save() {
    // Nothing is written unless the check passes, and the buttons are refreshed only after a
    // successful write.
    if (!Validate() || !editor_.Write_Units()) return false;
    UpdateButtons();
    return true;
}

bool UnitsScreen::QueryClose() {
    grdUnits->CommitEdit();
    // An unchanged list or a no closes the window; a yes closes it only if Save succeeds.
    if (!editor_.ChangeFlag() || !AskYesNo(kSaveQuestion, kSaveQuestionTitle)) return true;
    return Save();
}

// Shared by both arrows, which pass the editor method to run. That method returns the unit's new
// row, and the selection follows it in the same column: if row 3 moves up and 2 comes back, row 2
// is selected. A result below 1 leaves the selection as Refill set it.
void UnitsScreen::Move(int (UnitsEditor::*move)(int row)) {
    const int col = std::max(0, grdUnits->Col());
    const int to = (editor_.*move)(grdUnits->Row());
    Refill();
    if (to >= 1) grdUnits->Select(to, col, to, col);
}

}  // namespace jxglobal::qt
