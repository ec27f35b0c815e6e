// The Data View of the popup editor: the answers as an outline tree under the title row, each row
// showing its answer's own two key digits and values and carrying the answer's identity number.
#include "platform/qt/Text.h"
#include "platform/qt/Units.h"
#include "platform/trace/Trace.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/Math.h"
#include "platform/vb/Strings.h"
#include "popup/DataEdits.h"
#include "popup/PopupKeys.h"
#include "popup/qt/AnsiTextWidths.h"
#include "popup/qt/PopupControlEdit.h"

namespace popup::qt {
namespace {

inline constexpr std::string_view kValueQuote = "Data Entries cannot contain Double Quotes";
inline constexpr std::string_view kInvalidStep = "Invalid Key Step. Must be Numeric value between 1 and 99";
inline constexpr std::string_view kInvalidStepTitle = "Invalid Key Step";
inline constexpr int kDefaultStepEntry = 5;  // "10"
inline constexpr uint32_t kPureBlue = 0xFF0000;
inline constexpr int kTitleRow = 1;
inline constexpr int kFirstItemRow = 2;
inline constexpr int kKeyF1 = 112;
inline constexpr int kKeyF9 = 120;
inline constexpr int kKeySpace = 32;
inline constexpr int kRightButton = 2;

void DataViewStart(std::string_view procedure) {
    trace::DebugPrint(popup::kEditorModule, procedure, "Start");
}

// A level outside 1 to Count gives an empty text instead of reaching into the list, so a menu
// caption built from it is just "Add ".
std::string LevelQuestion(int level) {
    const auto& levels = *popup::CurrentPopup().LevelList();
    return level >= 1 && level <= levels.Count() ? levels.Item(vb::Variant(int32_t{level}))->QuestionText()
                                                 : std::string();
}

}  // namespace

void PopupControlEdit::ConnectDataControls() {
    DataGrid->BeforeEdit.Connect(
        [this](int row, int col, bool& cancel) { DataBeforeEdit(row, col, cancel); });
    DataGrid->ValidateEdit.Connect(
        [this](int row, int col, bool& cancel) { DataValidateEdit(row, col, cancel); });
    DataGrid->AfterEdit.Connect([this](int row, int col) { DataAfterEdit(row, col); });
    DataGrid->EnterCell.Connect([this] { DataEnterCell(); });
    DataGrid->LeaveCell.Connect([this] { DataLeaveCell(); });
    // Function keys go first, and DataKeyDown zeroes those it takes. Space then opens the cell's
    // editor, but not while one is open, where a blank is part of the text being typed.
    DataGrid->KeyDown.Connect([this](int& key, int) {
        DataKeyDown(key);
        if (key == kKeySpace && !DataGrid->IsEditing()) {
            key = 0;
            DataGrid->EditCell();
        }
    });
    // The level keys also work while a cell is being edited; other keys pass through unchanged.
    DataGrid->KeyDownEdit.Connect([this](int, int, int& key, int) { DataKeyDown(key); });
    DataGrid->BeforeMouseDown.Connect([this](int, int, int x, int y, bool&) { DataBeforeMouseDown(x, y); });
    DataGrid->MouseDown.Connect([this](int button, int, int x, int y) { DataMouseDown(button, x, y); });
    connect(cmdDelete, &QPushButton::clicked, this, [this] { DeletePopupItem(); });
    cboStep->installEventFilter(this);
}

// Switches to the data view: the frames are swapped while loading_ is set, the controls are laid
// out for the current number of levels, and the tree is filled last.
void PopupControlEdit::LoadDataMode() {
    BeforeDataMode.Raise();
    loading_ = true;
    ShowDataFrame();
    HideDesignFrames();
    loading_ = false;
    ResizeControls();
    LoadDataTree();
}

void PopupControlEdit::ShowDataFrame() {
    FraDataMode->setVisible(true);
    DataGrid->setVisible(true);
    FraDataMode->raise();
    // A step text that matches its list entry survives the switch; anything else, such as a number
    // typed by hand, is replaced by the default entry.
    const int entry = cboStep->currentIndex();
    if (entry < 0 || cboStep->itemText(entry) != cboStep->currentText())
        cboStep->setCurrentIndex(kDefaultStepEntry);
    ResizeControls();
    // The title row exists only once a tree has been loaded; before that there is nothing to
    // select.
    if (DataGrid->Model().Rows() > kTitleRow) DataGrid->Select(kTitleRow, 0, kTitleRow, 0);
    Enable_Disable();
}

void PopupControlEdit::HideDesignFrames() {
    for (QWidget* w : std::initializer_list<QWidget*>{fraDesignMode, fraQuestionLevels, grdLevels,
                                                      fraPopupFields, grdFields})
        w->setVisible(false);
}

// Rebuilds the whole grid from the current popup: columns and headings from the fields, the title
// as root node, the answers below it, then sorting and column widths. Edits made in the grid must
// already be in the model, because the old rows are discarded.
void PopupControlEdit::LoadDataTree() {
    popup::PopupClass& current = popup::CurrentPopup();
    jxgrid::GridModel& model = DataGrid->Model();
    // The open editor is closed before its cell disappears with the old rows.
    DataGrid->CancelEdit();
    model.Clear();
    // One column stays even without fields, since column 0 holds the keys and the title.
    const int n = std::max(1, current.Fields()->Count());
    model.SetCols(n);
    model.SetFixedCols(0);
    int col = 0;
    for (const auto& field : *current.Fields()) {
        model.SetTextMatrix(0, col, field->Name());
        model.SetColAlignment(col, jxgrid::gridAlignLeftCenter);
        // Column 0 is edited as a two-character key whatever the first field's length is; the
        // other columns take their field's length, with negative ones raised to 0.
        model.SetColEditor(
            col, {jxgrid::EditorKind::Text, {}, col == 0 ? 2 : std::max<int>(0, field->FieldLength()), {}});
        ++col;
    }
    model.SetRows(1);
    model.AddItem("");
    model.SetTextMatrix(kTitleRow, 0, current.Title());
    model.SetIsNode(kTitleRow, true);
    // The title takes outline level 1, so answers go one deeper than their own level and hang
    // below it.
    model.SetRowOutlineLevel(kTitleRow, 1);
    model.SetRowData(kTitleRow, vb::Variant(0.0));
    LoadTreeItems(*current.Items());
    // Sorting waits until all rows are there, because the answers were appended in the order of
    // the model's lists.
    Sort_Tree();
    model.ExpandAll();
    // The outline column also holds each row's indent and its tree box.
    const int deepest = std::max<int>(1, current.Levels()) + 2;
    // Plain and bold texts have different widths, so each font gets its own table, built once for
    // all rows.
    const AnsiTextWidths plain(DataGrid->Look().font);
    QFont boldFont = DataGrid->Look().font;
    boldFont.setBold(true);
    const AnsiTextWidths bold(boldFont);
    const auto measure = [&](const std::string& text, bool isBold) {
        return isBold ? bold.Twips(text) : plain.Twips(text);
    };
    model.AutoSize(0, 0, true, static_cast<int>(jxqt::PixelsToTwips(deepest * jxgrid::kTreeIndent)), measure);
    if (n > 1) model.AutoSize(1, 1, true, 0, measure);
    model.SetColAlignment(0, jxgrid::gridAlignLeftCenter);
    if (DataGrid->Row() < kTitleRow) DataGrid->Select(kTitleRow, 0, kTitleRow, 0);
}

// Adds the row of one answer and returns its index. A negative parentRow appends at the bottom,
// where the outline level alone decides the parent, so such calls must come in tree order;
// otherwise the row is inserted as a node under parentRow.
int PopupControlEdit::AppendItemRow(int parentRow, bool asFirstChild, popup::PopupItem& item) {
    jxgrid::GridModel& model = DataGrid->Model();
    int row;
    if (parentRow < 0) {
        model.AddItem("");
        row = model.Rows() - 1;
    } else {
        row = model.AddNode(parentRow, asFirstChild, "");
    }
    model.SetTextMatrix(row, 0, popup::OwnNumber(item.PopupKey()));
    int c = 1;
    for (const auto& value : *item.Values()) {
        // Values beyond the last column are not shown. Value n stands in column n, the same
        // mapping DataAfterEdit uses to write back.
        if (c >= model.Cols()) break;
        model.SetTextMatrix(row, c++, value->Value());
    }
    model.SetIsNode(row, true);
    model.SetRowOutlineLevel(row, item.Level() + 1);
    // The identity is what ties a row to its answer once sorting has moved it. RowItem and
    // DataViewIdentities convert it back from the double.
    model.SetRowData(row, vb::Variant(static_cast<double>(item.IdentityNumber())));
    return row;
}

// Each answer is appended before its children, which gives the parent-first order that
// AppendItemRow needs for rows added at the bottom.
void PopupControlEdit::LoadTreeItems(popup::PopupItems& items) {
    for (const auto& item : items) {
        AppendItemRow(-1, false, *item);
        LoadTreeItems(*item->Children());
    }
}

// Walks the rows from the title down and sorts the direct children of each node by key. Sorting a
// node rearranges only rows below it, so the walk meets the descendants afterwards at their new
// places.
void PopupControlEdit::Sort_Tree() {
    jxgrid::GridModel& model = DataGrid->Model();
    if (DataGrid->Row() >= 0) DataGrid->SetCol(0);
    const int rows = model.Rows();
    for (int r = kTitleRow; r < rows; ++r) {
        // Nodes without descendants have nothing to sort.
        if (model.IsNode(r) && model.LastDescendant(r) > r)
            model.SortChildren(r, 0, jxgrid::gridSortGenericAscending);
    }
}

// Lists the answers' identities in the order shown on screen, without the heading and title rows.
std::vector<uint64_t> PopupControlEdit::DataViewIdentities() const {
    std::vector<uint64_t> identities;
    const jxgrid::GridModel& model = DataGrid->Model();
    for (int r = kFirstItemRow; r < model.Rows(); ++r)
        identities.push_back(static_cast<uint64_t>(vb::CDbl(model.RowData(r))));
    return identities;
}

// Finds the answer behind a grid row by its identity. The heading, the title, a row of -1 and rows
// past the end give null, which callers must expect.
std::shared_ptr<popup::PopupItem> PopupControlEdit::RowItem(int row) const {
    if (row < kFirstItemRow || row >= DataGrid->Model().Rows()) return nullptr;
    return popup::PopupItem::FindByIdentity(static_cast<uint64_t>(vb::CDbl(DataGrid->Model().RowData(row))));
}

void PopupControlEdit::SelectRowItem(int row) {
    popup::CurrentPopup().SetSelectedItemObject(RowItem(row));
}

// Sets the level buttons and menu entries for the current row. Without an answer, as on the title
// row, only a first-level answer can be added and nothing can be deleted or copied. On an answer
// it also becomes the popup's selected item.
void PopupControlEdit::Enable_Disable() {
    DataViewStart("Enable_Disable");
    const int n = static_cast<int>(cmdAdd.size());
    const auto item = RowItem(DataGrid->Row());
    if (!item) {
        cmdDelete->setEnabled(false);
        mnuDelete->setEnabled(false);
        mnuAddSibling->setEnabled(false);
        mnuAddSibling->setVisible(false);
        for (int k = 1; k <= n; ++k) cmdAdd[static_cast<size_t>(k - 1)]->setEnabled(k == 1);
        mnuAddChild->setEnabled(true);
        mnuAddChild->setVisible(true);
        mnuAddChild->setText(jxqt::FromAnsi("Add " + LevelQuestion(1)));
        mnucopy->setEnabled(false);
        return;
    }
    popup::CurrentPopup().SetSelectedItemObject(item);
    mnucopy->setEnabled(true);
    mnuDelete->setEnabled(true);
    const int level = item->Level();
    const int levels = popup::CurrentPopup().Levels();
    // An answer can be added at the selected level, at any level above it, or one below. On a
    // level 2 answer F1 to F3 are enabled, while F4 would need a level 3 parent.
    for (int k = 1; k <= n; ++k) cmdAdd[static_cast<size_t>(k - 1)]->setEnabled(k <= level + 1);
    mnuAddSibling->setEnabled(true);
    mnuAddSibling->setVisible(true);
    mnuAddSibling->setText(jxqt::FromAnsi("Add " + LevelQuestion(level)));
    // An answer on the last level can have no children, so adding a child and copying with
    // children are switched off.
    const bool deepest = level >= levels;
    mnuAddChild->setEnabled(!deepest);
    mnuAddChild->setVisible(!deepest);
    if (!deepest) mnuAddChild->setText(jxqt::FromAnsi("Add " + LevelQuestion(level + 1)));
    mnucopywithchildren->setEnabled(!deepest);
}

void PopupControlEdit::DataBeforeEdit(int row, int, bool& cancel) {
    // The heading and the title row are not answers and cannot be edited here.
    if (row <= kTitleRow) cancel = true;
}

// Checks the typed text before the grid accepts it. A key is replaced in the editor by the digits
// KeyCellDigits returns, so DataAfterEdit sees that form; a value is refused if it holds a double
// quote and otherwise stays as typed.
void PopupControlEdit::DataValidateEdit(int, int col, bool& cancel) {
    const std::string text = vb::Trim(DataGrid->EditText());
    if (col == 0) {
        const auto digits = popup::KeyCellDigits(text);
        if (!digits) {
            ui::MsgBox(std::string(popup::kKeyNotNumeric), ui::vbOKOnly);
            cancel = true;
            return;
        }
        DataGrid->SetEditText(*digits);
        return;
    }
    if (text.find('"') != std::string::npos) {
        ui::MsgBox(std::string(kValueQuote), ui::vbOKOnly);
        cancel = true;
    }
}

// Writes an accepted edit to the answer behind the row. Column 0 goes through ChangeKey, which
// marks the data as changed only if the key did change.
void PopupControlEdit::DataAfterEdit(int row, int col) {
    DataViewStart("Datagrid_AfterEdit");
    const auto item = RowItem(row);
    if (!item) return;
    popup::CurrentPopup().SetSelectedItemObject(item);
    if (col == 0) {
        ChangeKey(row, *item);
        return;
    }
    // An answer may hold fewer values than the grid has columns, so empty ones fill the gap before
    // the write: with one value and an edit in column 3, two are added.
    popup::PopupValues& values = *item->Values();
    while (values.Count() < col) values.Add("");
    values.Item(vb::Variant(int32_t{col}))->setValue(DataGrid->Model().TextMatrix(row, col));
    dataChanged_ = true;
}

// Gives the answer its new key and moves its row to the sorted place among its siblings. A
// duplicate key is undone in the cell from the answer's own key, and an unchanged one leaves
// everything alone.
void PopupControlEdit::ChangeKey(int row, popup::PopupItem& item) {
    jxgrid::GridModel& model = DataGrid->Model();
    const std::string digits = vb::Trim(model.TextMatrix(row, 0));
    switch (popup::ChangeItemKey(popup::CurrentPopup(), item, digits)) {
        case popup::KeyChange::Unchanged: return;
        case popup::KeyChange::Duplicate:
            model.SetTextMatrix(row, 0, popup::OwnNumber(item.PopupKey()));
            return;
        case popup::KeyChange::Changed: break;
    }
    model.SetForeColor(row, 0, kPureBlue);
    // Taken before the sort, after which `row` may belong to another answer; the identity finds
    // the moved row again.
    const vb::Variant identity = model.RowData(row);
    model.SortChildren(model.NodeParent(row), 0, jxgrid::gridSortGenericAscending);
    const int moved = model.FindRowData(identity);
    if (moved >= 0 && model.Cols() > 1) {
        // Editing continues in the first value of the same answer, wherever the sort has put it.
        DataGrid->Select(moved, 1, moved, 1);
        DataGrid->EditCell();
    }
    dataChanged_ = true;
}

void PopupControlEdit::DataEnterCell() {
    const int row = DataGrid->Row(), col = DataGrid->Col();
    if (row <= 0) return;
    // On the title row this passes null, so no answer stays selected from the row before.
    SelectRowItem(row);
    DataGrid->Model().SetBackColor(row, col, editBackColor_);
    if (row >= kFirstItemRow) cmdDelete->setEnabled(true);
}

void PopupControlEdit::DataLeaveCell() {
    jxgrid::GridModel& model = DataGrid->Model();
    const int row = DataGrid->Row(), col = DataGrid->Col();
    // The current cell can lie outside the grid after the rows were rebuilt or removed, so its
    // position is checked before the colour is reset.
    if (row >= 1 && row < model.Rows() && col >= 0 && col < model.Cols()) model.SetBackColor(row, col, 0);
}

// Maps F1 to F9 to levels 1 to 9: key 114 is 114 - 112 + 1 = 3. The key is consumed even if that
// level has no button.
void PopupControlEdit::DataKeyDown(int& key) {
    if (key < kKeyF1 || key > kKeyF9) return;
    const int level = key - kKeyF1 + 1;
    key = 0;
    if (level <= static_cast<int>(cmdAdd.size())) ClickLevelButton(level);
}

void PopupControlEdit::DataBeforeMouseDown(int x, int y) {
    const auto hit = DataGrid->HitTest(QPoint(x, y));
    if (hit.row <= 0) return;
    // Only the row follows the mouse here, the column stays. Enable_Disable then sets the buttons
    // and menu for the clicked row before DataMouseDown can open that menu.
    DataGrid->Select(hit.row, std::max(0, DataGrid->Col()), hit.row, std::max(0, DataGrid->Col()));
    Enable_Disable();
}

void PopupControlEdit::DataMouseDown(int button, int x, int y) {
    const auto hit = DataGrid->HitTest(QPoint(x, y));
    if (hit.row <= 0) return;
    if (DataGrid->Row() >= kFirstItemRow) cmdDelete->setEnabled(true);
    if (button != kRightButton) return;
    DataGrid->Select(hit.row, std::max(0, hit.col), hit.row, std::max(0, hit.col));
    // The mouse position is relative to the viewport, while the menu is placed in screen
    // coordinates.
    mnuPopupAction->popup(DataGrid->viewport()->mapToGlobal(QPoint(x, y)));
}

// Raises both mouse events in the order the handlers rely on: the first selects the row and sets
// the menu entries, the second opens the menu.
void PopupControlEdit::RightClickDataGrid(QPoint viewportPos) {
    bool cancel = false;
    DataGrid->BeforeMouseDown.Raise(kRightButton, 0, viewportPos.x(), viewportPos.y(), cancel);
    DataGrid->MouseDown.Raise(kRightButton, 0, viewportPos.x(), viewportPos.y());
}

std::optional<int32_t> PopupControlEdit::KeyStep(bool showMessage) {
    const std::string text = vb::Trim(jxqt::ToAnsi(cboStep->currentText()));
    const vb::Variant typed(text);
    // The order of the tests matters, as the text is converted only once it is known to be
    // numeric. The range is checked before rounding, so 0.6 is refused although it would round to
    // 1, while 98.6 passes and gives 99.
    const bool valid = !text.empty() && vb::IsNumeric(typed) && vb::CDbl(typed) >= 1 && vb::CDbl(typed) <= 99;
    if (!valid) {
        if (showMessage) ui::MsgBox(std::string(kInvalidStep), ui::vbOKOnly, std::string(kInvalidStepTitle));
        return std::nullopt;
    }
    return static_cast<int32_t>(vb::CDbl(vb::Round(typed)));
}

void PopupControlEdit::StepLostFocus() {
    // An invalid step shows the message and takes the focus back to the box.
    if (!KeyStep(true)) cboStep->setFocus();
}

}  // namespace popup::qt
