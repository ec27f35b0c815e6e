/*
 * Shows the users of a UsersEditor in an editable grid and carries each action to both. The editor
 * holds the data and the grid a text copy in which row n is user n and row 0 the header, so adding
 * and deleting must change the two together. Typed text goes from the grid's AfterEdit event into
 * the editor, and the editor's own form of it comes back into the cell. LoadSecurity sets up the
 * columns and rows and has to run before the grid is used.
 */
#include "setup/global/qt/SecurityScreen.h"

#include <QLineEdit>
#include <QTimer>

#include "platform/qt/RunModal.h"
#include "platform/qt/Text.h"
#include "setup/global/GlobalTexts.h"
#include "setup/global/qt/frmDatePicker.h"

namespace jxglobal::qt {
namespace {

constexpr std::string_view kDeleteQuestion = "Are you sure you wish to delete this User?";
constexpr const char* kHeaders[kUserColumns] = {"User Name", "Password", "Status", "Expiry Date",
                                                "User Identification"};
constexpr int kRightButton = 2;

// One driver serves all SecurityScreen objects, since the static lives in the function. While it
// is empty, OpenDatePicker runs the picker modally.
std::function<void(frmDatePicker&)>& PickerDriver() {
    static std::function<void(frmDatePicker&)> driver;
    return driver;
}

}  // namespace

void SecurityScreen::SetPickerDriverForTesting(std::function<void(frmDatePicker&)> driver) {
    PickerDriver() = std::move(driver);
}

SecurityScreen::SecurityScreen(QWidget* parent, std::unique_ptr<UsersEditor> editor)
    : QGroupBox(QStringLiteral("Security"), parent),
      editor_(std::move(editor)),
      grdSecurity(new jxgrid::Grid(this)),
      fraSecurityFunctions(new ButtonFrame(this)),
      mnuSecuritypopMenu(new QMenu(this)),
      mnuAddUser(mnuSecuritypopMenu->addAction(QStringLiteral("Add User"))),
      mnuDeleteUser(mnuSecuritypopMenu->addAction(QStringLiteral("Delete User"))) {
    grdSecurity->SetEditable(true);
    connect(fraSecurityFunctions->add, &QPushButton::clicked, this, [this] { Add_User(true); });
    connect(fraSecurityFunctions->remove, &QPushButton::clicked, this, [this] { DeleteButton(); });
    connect(fraSecurityFunctions->save, &QPushButton::clicked, this, [this] { Save(); });
    connect(mnuAddUser, &QAction::triggered, this, [this] { Add_User(false); });
    connect(mnuDeleteUser, &QAction::triggered, this, [this] { DeleteUser(grdSecurity->Row()); });

    grdSecurity->StartEdit.Connect([this](int, int col, bool&) {
        if (col != colPassword) return;
        // The editor opens right after this event; what is typed there is never shown.
        QTimer::singleShot(0, this, [this] {
            if (auto* line = grdSecurity->viewport()->findChild<QLineEdit*>())
                line->setEchoMode(QLineEdit::Password);
        });
    });
    grdSecurity->CellButtonClick.Connect([this](int, int col) {
        if (col == colExpiry) OpenDatePicker();
    });
    grdSecurity->AfterEdit.Connect([this](int row, int col) {
        // The cell is refilled from CellText, so it shows what the editor made of the input and
        // not the raw typing.
        editor_->SetCell(row, col, grdSecurity->Model().TextMatrix(row, col));
        grdSecurity->Model().SetTextMatrix(row, col, editor_->CellText(row, col));
        FitColumns();
    });
    // The changed mark is set from this event; the AfterEdit handler above does not set it itself.
    grdSecurity->ChangeEdit.Connect([this] {
        editor_->MarkChanged();
        UpdateButtons();
    });
    grdSecurity->RowColChange.Connect(
        [this] { fraSecurityFunctions->remove->setEnabled(grdSecurity->Row() != 0); });
    // Tab on the last cell leads to Add, Shift+Tab on the first one to Help.
    new TabWrap(*grdSecurity, *fraSecurityFunctions->add, *fraSecurityFunctions->help);
    grdSecurity->MouseDown.Connect([this](int button, int, int x, int y) { OnMouseDown(button, x, y); });
}

void SecurityScreen::ShowRow(int row) {
    for (int col = 0; col < kUserColumns; ++col)
        grdSecurity->Model().SetTextMatrix(row, col, editor_->CellText(row, col));
}

void SecurityScreen::FitColumns() {
    grdSecurity->AutoSize(0, kUserColumns - 1, true, 150);
}

void SecurityScreen::UpdateButtons() {
    fraSecurityFunctions->save->setEnabled(editor_->SaveEnabled());
}

void SecurityScreen::LoadSecurity() {
    jxgrid::GridModel& m = grdSecurity->Model();
    m.SetCols(kUserColumns);
    m.SetFixedCols(0);
    // The rows shrink to the header alone and grow again once the columns are set up: three users
    // give four rows.
    m.SetRows(1);
    m.SetFixedRows(1);
    for (int col = 0; col < kUserColumns; ++col) m.SetTextMatrix(0, col, kHeaders[col]);
    m.SetColEditor(colStatus, {jxgrid::EditorKind::List, "A|I", 0, ""});
    m.SetColEditor(colExpiry, {jxgrid::EditorKind::Button, "...", 0, ""});
    m.SetRows(1 + editor_->RowCount());
    for (int row = 1; row <= editor_->RowCount(); ++row) ShowRow(row);
    if (editor_->RowCount() > 0) grdSecurity->Select(1, 0, 1, 0);
    FitColumns();
    fraSecurityFunctions->save->setEnabled(false);
    fraSecurityFunctions->remove->setEnabled(editor_->RowCount() > 0);
}

void SecurityScreen::ResizeSecurity() {
    const int w = jxqt::PixelsToWholeTwips(width()), h = jxqt::PixelsToWholeTwips(height());
    // The button row starts 650 twips above the bottom and the grid fills the space from 300 down
    // to it. With w 9000 and h 8000 the buttons sit at 7350, and the grid is 8600 wide and 7050
    // high.
    jxqt::PlaceInTwips(*fraSecurityFunctions, 200, h - 650, w - 400, 550);
    jxqt::PlaceInTwips(*grdSecurity, 200, 300, w - 400, h - 650 - 300);
    fraSecurityFunctions->LayoutButtons(w - 400);
    FitColumns();
}

void SecurityScreen::Add_User(bool fromButton) {
    const int row = editor_->Add_User();
    // The editor returns the new user's row counted from 1, so the grid needs one row more for the
    // header: user 4 makes five rows.
    grdSecurity->Model().SetRows(row + 1);
    ShowRow(row);
    // The current column is kept; a negative one, when no cell is current, becomes column 0.
    grdSecurity->Select(row, std::max(0, grdSecurity->Col()), row, std::max(0, grdSecurity->Col()));
    grdSecurity->setFocus();
    grdSecurity->EditCell();
    UpdateButtons();
    // DeleteButton turns both delete controls off when the last user goes, so an add from the
    // button turns them on again. An add from the menu leaves them to RowColChange and
    // OnMouseDown.
    if (fromButton) {
        fraSecurityFunctions->remove->setEnabled(true);
        mnuDeleteUser->setEnabled(true);
    }
}

// Asks no question itself; DeleteButton does that before calling. The header row and rows past the
// last user are ignored.
void SecurityScreen::DeleteUser(int row) {
    if (row < 1 || row > editor_->RowCount()) return;
    // An open edit is dropped before the rows shift, so its text cannot end up with the user who
    // moves into this row.
    grdSecurity->CancelEdit();
    editor_->DeleteUser(row);
    grdSecurity->RemoveItem(row);
    UpdateButtons();
}

void SecurityScreen::DeleteButton() {
    if (!AskYesNo(kDeleteQuestion, kConfirmDelete)) return;
    DeleteUser(grdSecurity->Row());
    const bool remain = editor_->RowCount() > 0;
    if (remain) grdSecurity->Select(1, 0, 1, 0);
    fraSecurityFunctions->remove->setEnabled(remain);
    mnuDeleteUser->setEnabled(remain);
}

void SecurityScreen::OnMouseDown(int button, int x, int y) {
    const jxgrid::Grid::Hit hit = grdSecurity->HitTest(QPoint(x, y));
    // Any button selects the cell under the pointer first, because the Delete User item acts on
    // the grid's current row. A click on the header or outside the rows leaves the selection
    // alone.
    if (hit.row >= 1) grdSecurity->Select(hit.row, std::max(0, hit.col), hit.row, std::max(0, hit.col));
    if (button != kRightButton) return;
    grdSecurity->SetColSel(kUserColumns - 1);
    mnuDeleteUser->setEnabled(grdSecurity->Row() > 0 && editor_->RowCount() > 0);
    mnuSecuritypopMenu->popup(grdSecurity->viewport()->mapToGlobal(QPoint(x, y)));
}

void SecurityScreen::OpenDatePicker() {
    const int row = grdSecurity->Row();
    if (row < 1) return;
    // Committed first, so the picker starts from text still being typed in the cell.
    grdSecurity->CommitEdit();
    frmDatePicker picker(window(), editor_->CellText(row, colExpiry));
    // Under the cell, in twips as the window measures them: its outer corner, the frame and the
    // grid in the client area, the cell, and room for the caption and the menu bar.
    const QRect cell = grdSecurity->CellRect(row, colExpiry);
    const QPoint gridAt = grdSecurity->viewport()->mapTo(parentWidget(), QPoint(0, 0));
    const QPoint corner = window()->frameGeometry().topLeft();
    picker.move(corner.x() + jxqt::TwipsToPixels(40) + gridAt.x() + cell.x(),
                corner.y() + gridAt.y() + cell.y() + jxqt::TwipsToPixels(315) + cell.height() +
                    jxqt::TwipsToPixels(335));
    // With a driver set, the picker is shown without the modal run and the driver works it; one
    // left open afterwards is rejected and so counts as cancelled.
    if (PickerDriver()) {
        picker.show();
        PickerDriver()(picker);
        if (picker.isVisible()) picker.reject();
    } else {
        jxqt::RunModal(picker);
    }
    // This tests whether there is a result, not whether it has text: an empty string comes from
    // Clear and goes on to empty the cell.
    if (!picker.Result()) return;
    editor_->SetCell(row, colExpiry, *picker.Result());
    grdSecurity->Model().SetTextMatrix(row, colExpiry, *picker.Result());
    editor_->MarkChanged();
    UpdateButtons();
}

bool SecurityScreen::Save() {
    // The check reads the editor, not the grid, so an open edit has to be committed first; if the
    // grid refuses, nothing is checked or written.
    if (!grdSecurity->CommitEdit()) return false;
    const std::optional<UsersEditor::Invalid> invalid = editor_->Validate_Security();
    // The rows are shown again after the check, even a failed one, and once more after writing, so
    // the grid follows any value the editor changed on the way.
    for (int row = 1; row <= editor_->RowCount(); ++row) ShowRow(row);
    if (invalid) {
        grdSecurity->Select(invalid->row, invalid->col, invalid->row, invalid->col);
        grdSecurity->setFocus();
        grdSecurity->EditCell();
        return false;
    }
    if (!editor_->WriteUsers()) return false;
    for (int row = 1; row <= editor_->RowCount(); ++row) ShowRow(row);
    UpdateButtons();
    return true;
}

bool SecurityScreen::QueryClose() {
    // Committing first lets text in an open cell count as a change. Answering no closes without
    // saving; answering yes closes only if Save succeeds.
    grdSecurity->CommitEdit();
    if (!editor_->DataChanged() || !AskYesNo(kSaveQuestion, kSaveQuestionTitle)) return true;
    return Save();
}

}  // namespace jxglobal::qt
