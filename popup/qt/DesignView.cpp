// The Design View of the popup editor: the title box, the levels grid and the fields grid over the
// working lists, whose loaded entries are the model's own levels and fields.
#include <algorithm>
#include <cmath>

#include "platform/qt/Text.h"
#include "platform/qt/Units.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/Math.h"
#include "platform/vb/Strings.h"
#include "popup/qt/PopupControlEdit.h"

namespace popup::qt {
namespace {

inline constexpr std::string_view kTitleQuote = "Double Quotes are not Permitted in Title";
inline constexpr std::string_view kLevelQuote = "Double Quotes are not permited in Level Descriptions";
inline constexpr std::string_view kDeleteLevel =
    "Are you Sure you wish to delete this Level along with its Data?";
inline constexpr std::string_view kDeleteLevelTitle = "Delete Level?";
inline constexpr std::string_view kDeleteField =
    "Are you Sure you wish to delete this Field along with its Data?";
// The levels grid has a heading row as well, so a full grid counts 9 rows; the comparisons below
// allow for that.
inline constexpr int kMostDesignLevels = 8;
inline constexpr double kNameColumnShare = 0.85;

bool Confirmed(std::string_view prompt, std::string_view title = {}) {
    return ui::MsgBox(std::string(prompt), ui::vbYesNo, std::string(title)) == ui::vbYes;
}

// The leading number of a length cell, rounded half to even and kept within 16 bits.
int16_t TypedLength(const std::string& text) {
    // "12.5" gives 12 and "40000" gives 32767; a text without a leading number gives 0. The limits
    // are applied before the cast, which is undefined for a double outside the range of int16_t.
    const double rounded = vb::CDbl(vb::Round(vb::Variant(vb::Val(text))));
    return static_cast<int16_t>(std::clamp(rounded, -32768.0, 32767.0));
}

int DataRows(const jxgrid::Grid& grid) {
    // Row 0 is the heading and does not count.
    return grid.Model().Rows() - 1;
}

// Appends a row and opens its first cell for editing.
void AppendEditedRow(jxgrid::Grid& grid) {
    grid.AddItem("");
    grid.Select(grid.Model().Rows() - 1, 0, grid.Model().Rows() - 1, 0);
    grid.setFocus();
    grid.EditCell();
}

}  // namespace

// Connects the design controls to their handlers. The grids report edits by row and column, and
// the handlers turn row r into entry r - 1 of the matching working list.
void PopupControlEdit::ConnectDesignControls() {
    connect(txtTitle, &QLineEdit::textChanged, this, [this] { TitleChanged(); });
    connect(cmdAddLevels, &QPushButton::clicked, this, [this] { AddLevel(); });
    connect(cmdDeleteLevels, &QPushButton::clicked, this, [this] { DeleteLevel(); });
    connect(cmdAddField, &QPushButton::clicked, this, [this] { AddField(); });
    connect(cmdDeleteField, &QPushButton::clicked, this, [this] { DeleteField(); });
    connect(cmdUp, &QToolButton::clicked, this, [this] { MoveField(-1); });
    connect(cmdDown, &QToolButton::clicked, this, [this] { MoveField(1); });
    grdLevels->EnterCell.Connect([this] {
        if (DataRows(*grdLevels) >= 1) cmdDeleteLevels->setEnabled(true);
    });
    grdLevels->BeforeEdit.Connect([this](int row, int, bool&) {
        // DeleteLevel removes the last level, so starting an edit leaves its button enabled only
        // on the last row, and not if that is also the first.
        cmdDeleteLevels->setEnabled(row == grdLevels->Model().Rows() - 1 && row != 1);
    });
    grdLevels->AfterEdit.Connect([this](int row, int col) { LevelEdited(row, col); });
    grdFields->EnterCell.Connect([this] {
        if (DataRows(*grdFields) >= 1) cmdDeleteField->setEnabled(true);
    });
    grdFields->BeforeEdit.Connect([this](int row, int, bool&) { FieldAboutToEdit(row); });
    grdFields->AfterEdit.Connect([this](int row, int col) { FieldEdited(row, col); });
}

// Fills the title box and both grids from the popup's title and the working lists, then shows the
// design frames. MoveField also calls it to redraw the fields after a swap.
void PopupControlEdit::LoadDesignMode() {
    BeforeDesignMode.Raise();
    // Filling the title box fires TitleChanged, which must not mark the data as changed during a
    // load.
    loading_ = true;
    dataMode_ = false;
    // Cuts the grid back to its heading row, so that the rows added below match the working list
    // one to one.
    grdLevels->Model().SetRows(1);
    grdLevels->Model().SetCols(1);
    grdLevels->Model().SetTextMatrix(0, 0, "Popup Question Level");
    grdFields->Model().SetRows(1);
    grdFields->Model().SetCols(2);
    grdFields->Model().SetColAlignment(1, jxgrid::gridAlignLeftCenter);
    grdFields->Model().SetTextMatrix(0, 0, "Popup Field Description");
    grdFields->Model().SetTextMatrix(0, 1, "Field Length");
    for (const auto& level : design_.DesignLevels) grdLevels->AddItem(level->QuestionText());
    // The tab separates the two columns of the new row.
    for (const auto& field : design_.DesignFields)
        grdFields->AddItem(field->Name() + "\t" + std::to_string(field->FieldLength()));
    cmdDeleteLevels->setEnabled(!design_.DesignLevels.empty());
    cmdDeleteField->setEnabled(!design_.DesignFields.empty());
    // With eight levels the grid has 9 rows and no further level can be added.
    cmdAddLevels->setEnabled(grdLevels->Model().Rows() < kMostDesignLevels + 1);
    txtTitle->setText(jxqt::FromAnsi(popup::CurrentPopup().Title()));
    ShowDesignFrames();
    HideDataFrame();
    loading_ = false;
    ResizeControls();
    FitFieldGridColumns();
}

void PopupControlEdit::ShowDesignFrames() {
    for (QWidget* w : std::initializer_list<QWidget*>{fraDesignMode, fraQuestionLevels, grdLevels,
                                                      fraPopupFields, grdFields, fraPopupTitle})
        w->setVisible(true);
    fraDesignMode->raise();
}

void PopupControlEdit::HideDataFrame() {
    FraDataMode->setVisible(false);
    DataGrid->setVisible(false);
}

// Gives the field names 85 percent of the visible width, fits the length column to its contents
// and lets the single levels column fill its grid. The widths come from the viewports, so it has
// to run again whenever the layout changes.
void PopupControlEdit::FitFieldGridColumns() {
    const double width = jxqt::PixelsToTwips(grdFields->viewport()->width());
    grdFields->Model().SetColWidth(0, static_cast<int>(width * kNameColumnShare));
    grdFields->AutoSize(1, 1);
    grdLevels->Model().SetColWidth(0, static_cast<int>(jxqt::PixelsToTwips(grdLevels->viewport()->width())));
}

// Runs on each change of the title box. A text with a double quote brings the message and is not
// stored, so the popup keeps the last title without one. Other texts are stored trimmed, while the
// box itself stays as typed.
void PopupControlEdit::TitleChanged() {
    const std::string text = jxqt::ToAnsi(txtTitle->text());
    if (text.find('"') != std::string::npos) {
        ui::MsgBox(std::string(kTitleQuote), ui::vbOKOnly);
        txtTitle->setFocus();
        return;
    }
    if (!loading_) dataChanged_ = true;
    popup::CurrentPopup().setTitle(vb::Trim(text));
}

// Adds a level at the end, in the grid and in the working list. The row's editor is opened first;
// its list entry has to exist by the time the edit ends, because LevelEdited ignores rows beyond
// the list.
void PopupControlEdit::AddLevel() {
    AppendEditedRow(*grdLevels);
    auto level = std::make_shared<popup::PopupLevel>();
    level->setQuestion(vb::Variant(std::string()));
    // Two rows are the heading and the new one, so this is the first level. Emptying the list
    // makes sure that row 1 matches its first entry.
    if (grdLevels->Model().Rows() == 2) design_.DesignLevels.clear();
    design_.DesignLevels.push_back(level);
    if (grdLevels->Model().Rows() > kMostDesignLevels) cmdAddLevels->setEnabled(false);
    design_.LevelsChanged = true;
    dataChanged_ = true;
}

// Removes the last level, whichever row is selected, after the user has confirmed. The grid row
// and the list entry go together, so the remaining rows still match their entries.
void PopupControlEdit::DeleteLevel() {
    if (!Confirmed(kDeleteLevel, kDeleteLevelTitle)) return;
    if (design_.DesignLevels.empty() || DataRows(*grdLevels) < 1) return;
    design_.DesignLevels.pop_back();
    grdLevels->RemoveItem(grdLevels->Model().Rows() - 1);
    grdLevels->setFocus();
    // With only the heading left there is nothing more to delete; otherwise the selection goes to
    // the first level.
    if (grdLevels->Model().Rows() < 2)
        cmdDeleteLevels->setEnabled(false);
    else
        grdLevels->Select(1, 0, 1, 0);
    if (grdLevels->Model().Rows() < kMostDesignLevels + 1) cmdAddLevels->setEnabled(true);
    design_.LevelsChanged = true;
    dataChanged_ = true;
}

// Stores an edited level question in its list entry. A text with a double quote is not stored, and
// the editor is opened again after the message.
void PopupControlEdit::LevelEdited(int row, int col) {
    if (col != 0 || row < 1 || row > static_cast<int>(design_.DesignLevels.size())) return;
    const std::string text = grdLevels->Model().TextMatrix(row, 0);
    if (text.find('"') != std::string::npos) {
        ui::MsgBox(std::string(kLevelQuote), ui::vbOKOnly);
        grdLevels->EditCell();
        return;
    }
    popup::PopupLevel& level = *design_.DesignLevels[static_cast<size_t>(row - 1)];
    // The setter is called only for a different text, but the edit counts as a change either way.
    if (text != level.QuestionText()) level.setQuestion(vb::Variant(text));
    dataChanged_ = true;
}

void PopupControlEdit::AddField() {
    AppendEditedRow(*grdFields);
    auto field = std::make_shared<popup::PopupField>();
    // As with the levels, the first field starts from an emptied list so that rows and entries
    // match. This is also where deleting becomes possible again.
    if (grdFields->Model().Rows() == 2) {
        design_.DesignFields.clear();
        cmdDeleteField->setEnabled(true);
    }
    design_.DesignFields.push_back(field);
    FitFieldGridColumns();
    design_.FieldsChanged = true;
    dataChanged_ = true;
}

// Unlike DeleteLevel, this removes the selected row. Nothing happens if the heading or no field is
// selected.
void PopupControlEdit::DeleteField() {
    if (!Confirmed(kDeleteField)) return;
    const int row = grdFields->Row();
    if (row < 1 || row > static_cast<int>(design_.DesignFields.size())) return;
    grdFields->RemoveItem(row);
    // Grid row 1 is entry 0, so row 3 erases the entry at index 2.
    design_.DesignFields.erase(design_.DesignFields.begin() + (row - 1));
    grdFields->setFocus();
    if (grdFields->Model().Rows() < 2)
        cmdDeleteField->setEnabled(false);
    else
        grdFields->Select(1, 0, 1, 0);
    FitFieldGridColumns();
    design_.FieldsChanged = true;
    dataChanged_ = true;
}

// Moves the selected field one place up (-1) or down (1) by swapping its entry with the
// neighbour's. Moving row 3 up swaps entries 2 and 1 and selects row 2. At either end of the list
// nothing happens.
void PopupControlEdit::MoveField(int by) {
    const int row = grdFields->Row();
    const int to = row + by;
    if (row < 1 || to < 1 || to > static_cast<int>(design_.DesignFields.size())) return;
    std::swap(design_.DesignFields[static_cast<size_t>(row - 1)],
              design_.DesignFields[static_cast<size_t>(to - 1)]);
    // The rebuild redraws the rows from the swapped list and loses the old selection, so the focus
    // and the moved row are set afterwards.
    LoadDesignMode();
    design_.FieldsChanged = true;
    dataChanged_ = true;
    grdFields->setFocus();
    grdFields->Select(to, 0, to, 0);
}

// The arrows follow the row being edited: the first field cannot go up, the last cannot go down,
// and a lone field can do neither.
void PopupControlEdit::FieldAboutToEdit(int row) {
    const int last = grdFields->Model().Rows() - 1;
    cmdUp->setEnabled(last >= 1 && row != 1);
    cmdDown->setEnabled(last >= 1 && row != last);
}

// Writes an edited name or length to the field's list entry, calling the setter only for a real
// difference. A length is compared after TypedLength, so "12.0" in place of 12 is no difference.
void PopupControlEdit::FieldEdited(int row, int col) {
    if (row < 1 || row > static_cast<int>(design_.DesignFields.size())) return;
    popup::PopupField& field = *design_.DesignFields[static_cast<size_t>(row - 1)];
    const std::string text = grdFields->Model().TextMatrix(row, col);
    if (col == 0 && text != field.Name()) field.setName(text);
    if (col == 1) {
        const int16_t length = TypedLength(text);
        if (length != field.FieldLength()) field.setFieldLength(length);
    }
    dataChanged_ = true;
}

// Collects the design as it stands on screen, without the heading rows. Lengths are passed as the
// texts in the cells, not as the numbers that FieldEdited stored.
popup::DesignRows PopupControlEdit::DesignGridRows() const {
    popup::DesignRows rows;
    rows.title = jxqt::ToAnsi(txtTitle->text());
    for (int r = 1; r < grdLevels->Model().Rows(); ++r)
        rows.levels.push_back(grdLevels->Model().TextMatrix(r, 0));
    for (int r = 1; r < grdFields->Model().Rows(); ++r)
        rows.fields.emplace_back(grdFields->Model().TextMatrix(r, 0), grdFields->Model().TextMatrix(r, 1));
    return rows;
}

// Checks the design rows and, if they fail, takes the user to the place the check names.
bool PopupControlEdit::ValidateDesign() {
    const popup::DesignCheck check = popup::ValidateDesign(DesignGridRows());
    if (!check.passed) FocusFailedCheck(check.focus);
    return check.passed;
}

// Puts the focus where the failed check points. Title means the title box, Unchanged leaves the
// focus alone, LevelRow means the levels grid, and any other place means the fields grid.
void PopupControlEdit::FocusFailedCheck(const popup::DesignFocus& focus) {
    if (focus.place == popup::DesignFocus::Title) {
        txtTitle->setFocus();
        return;
    }
    if (focus.place == popup::DesignFocus::Unchanged) return;
    jxgrid::Grid& grid = focus.place == popup::DesignFocus::LevelRow ? *grdLevels : *grdFields;
    // The current column is kept; a grid without a current cell falls back to column 0.
    const int col = std::max(0, grid.Col());
    grid.setFocus();
    grid.Select(focus.row, col, focus.row, col);
    if (focus.edit) grid.EditCell();
}

}  // namespace popup::qt
