// The Data View's adds, copies and deletes: each changes the answer tree and the grid's rows
// together, and new answers get their own digits from the key step or from frmNewKeyDialog.
#include "platform/trace/Trace.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Conversions.h"
#include "popup/DataEdits.h"
#include "popup/PopupKeys.h"
#include "popup/qt/PopupControlEdit.h"

namespace popup::qt {
namespace {

// The question names the children because DeletePopupItem takes the whole node out of the grid,
// not just the one row.
inline constexpr std::string_view kConfirmDelete =
    "Are you sure you want to delete this entry and its children?";
inline constexpr std::string_view kConfirmDeleteTitle = "Confirm Delete";
// Row 0 is the grid's fixed header, so the popup's title sits in row 1 and answers start in row 2.
inline constexpr int kTitleRow = 1;

void Start(std::string_view procedure) {
    trace::DebugPrint(popup::kEditorModule, procedure, "Start");
}

// Rows are tied to answers by identity number, stored as a double, so a row can still be found
// after a sort has moved it.
vb::Variant RowDataOf(const popup::PopupItem& item) {
    return vb::Variant(static_cast<double>(item.IdentityNumber()));
}

}  // namespace

// An answer without a parent belongs directly under the title row.
int PopupControlEdit::ParentRowOf(const popup::PopupItem& item) const {
    const auto parent = item.Parent();
    return parent ? DataGrid->Model().FindRowData(RowDataOf(*parent)) : kTitleRow;
}

void PopupControlEdit::SelectNewItem(const popup::PopupItem& item) {
    const int row = DataGrid->Model().FindRowData(RowDataOf(item));
    if (row < 0) return;
    // Column 1 is preferred; a grid with a single column falls back to column 0.
    const int col = std::min(1, DataGrid->Model().Cols() - 1);
    DataGrid->Select(row, col, row, col);
    DataGrid->EditCell();
}

// Adds an answer one level below the selected row's answer, or at level 1 when that row holds
// none.
void PopupControlEdit::AddChild() {
    Start("AddChild");
    newItem_.parent = nullptr;
    const int row = DataGrid->Row();
    const auto item = RowItem(row);
    popup::PopupClass& current = popup::CurrentPopup();
    current.SetSelectedItemObject(item);
    // A deepest answer's stored key has no room for another level.
    if (item && item->Level() >= current.Levels()) return;
    // Without a usable step nothing has been touched yet, so leaving here keeps tree and grid in
    // agreement.
    const auto step = KeyStep(true);
    if (!step) return;
    popup::PopupItems* list = current.Items().get();
    std::string parentKey;
    if (item) {
        // For a selected answer at level 2, the new one gets level 3, goes into that answer's
        // children and takes its key as the parent key.
        newItem_ = {static_cast<int16_t>(item->Level() + 1), item};
        list = item->Children().get();
        parentKey = item->PopupKey();
    } else {
        newItem_ = {1, nullptr};
    }
    const auto added = popup::AddpopupDataItem(current, *list, *step, parentKey, "", newItem_);
    if (!added) {
        dataChanged_ = true;
        return;
    }
    // A selection above the title row, such as the header, is raised to the title row so the new
    // row has a node to hang from.
    AppendItemRow(row < kTitleRow ? kTitleRow : row, true, *added);
    Sort_Tree();
    DataGrid->setFocus();
    // The sort may have moved the row, so it is looked up again by identity instead of reusing the
    // number AppendItemRow gave.
    SelectNewItem(*added);
    Enable_Disable();
}

// Adds an answer to the list that holds the given one: the popup's own items at level 1, otherwise
// the parent's children. Returns null when no answer was added.
std::shared_ptr<popup::PopupItem> PopupControlEdit::AddAsSibling(popup::PopupItem& item, int32_t step) {
    popup::PopupClass& current = popup::CurrentPopup();
    current.SetSelectedItemObject(popup::PopupItem::FindByIdentity(item.IdentityNumber()));
    const auto parent = item.Parent();
    newItem_ = {item.Level(), item.Level() == 1 ? nullptr : parent};
    if (item.Level() == 1 || !parent)
        return popup::AddpopupDataItem(current, *current.Items(), step, "", "", newItem_);
    return popup::AddpopupDataItem(current, *parent->Children(), step, parent->PopupKey(),
                                   popup::OwnNumber(item.PopupKey()), newItem_);
}

// Shared first half of the sibling add and both copies. No answer in the row leaves source empty,
// no step leaves added empty, and cancelled is set only when the add itself was tried and gave
// nothing.
PopupControlEdit::SiblingAdd PopupControlEdit::AddSiblingOfCurrent(std::string_view procedure) {
    Start(procedure);
    newItem_.parent = nullptr;
    SiblingAdd add;
    add.source = RowItem(DataGrid->Row());
    if (!add.source) return add;
    const auto step = KeyStep(true);
    if (!step) return add;
    add.added = AddAsSibling(*add.source, *step);
    add.cancelled = !add.added;
    return add;
}

// Rows for the children go in before the sort, because the row number from AppendItemRow holds
// only until rows move.
void PopupControlEdit::InsertSiblingRows(popup::PopupItem& added) {
    const int row = AppendItemRow(ParentRowOf(added), false, added);
    if (added.Children()->Count() > 0) Add2GridCopy(row, added);
    Sort_Tree();
}

void PopupControlEdit::AddSibling() {
    const SiblingAdd add = AddSiblingOfCurrent("AddSibling");
    if (add.cancelled) dataChanged_ = true;
    if (!add.added) return;
    InsertSiblingRows(*add.added);
    DataGrid->setFocus();
    SelectNewItem(*add.added);
}

void PopupControlEdit::CopyPopupItem() {
    const SiblingAdd add = AddSiblingOfCurrent("CopyPopupItem");
    if (!add.added) return;
    InsertSiblingRows(*add.added);
    SelectNewItem(*add.added);
}

void PopupControlEdit::CopyPopupItemW_Children() {
    const SiblingAdd add = AddSiblingOfCurrent("CopyPopupItemW_Children");
    if (!add.added) return;
    // The children must be in the tree before the rows are made, since InsertSiblingRows reads
    // them from the new answer.
    popup::CopyWithChildren(popup::CurrentPopup(), *add.added, *add.source);
    InsertSiblingRows(*add.added);
    SelectNewItem(*add.added);
}

// Walks depth first: each child's new row becomes the node under which its own children are
// appended.
void PopupControlEdit::Add2GridCopy(int node, popup::PopupItem& item) {
    Start("Add2GridCopy");
    for (const auto& child : *item.Children()) {
        const int row = AppendItemRow(node, true, *child);
        if (child->Children()->Count() > 0) Add2GridCopy(row, *child);
    }
}

void PopupControlEdit::DeletePopupItem() {
    // The second button is the default, so pressing Enter answers No.
    const int answer =
        ui::MsgBox(std::string(kConfirmDelete), ui::vbYesNo | ui::vbExclamation | ui::vbDefaultButton2,
                   std::string(kConfirmDeleteTitle));
    if (answer != ui::vbYes) return;
    const int row = DataGrid->Row();
    const auto item = RowItem(row);
    if (!item) return;
    popup::CurrentPopup().SetSelectedItemObject(item);
    // The open cell edit is dropped while its row still exists.
    DataGrid->CancelEdit();
    DataGrid->Model().RemoveNode(row);
    popup::DeleteItem(popup::CurrentPopup(), *item);
    dataChanged_ = true;
    // Selects the row above the deleted one; for the first answer, row 2, that is the title row,
    // which holds nothing to delete, so the button goes off.
    DataGrid->Select(row - 1, 0, row - 1, 0);
    if (row == kTitleRow + 1) cmdDelete->setEnabled(false);
}

// Levels count from 1, so level 1 is cmdAdd[0]. A level more than one below the selected answer
// matches no branch and adds nothing.
void PopupControlEdit::ClickLevelButton(int level) {
    if (level < 1 || level > static_cast<int>(cmdAdd.size()) ||
        !cmdAdd[static_cast<size_t>(level - 1)]->isEnabled())
        return;
    const auto item = RowItem(DataGrid->Row());
    if (!item) {
        AddChild();
    } else if (level == item->Level()) {
        AddSibling();
    } else if (level == item->Level() + 1) {
        AddChild();
    } else if (level < item->Level()) {
        // From a level 3 answer, button 1 climbs two parents to the level 1 ancestor and adds next
        // to it.
        auto ancestor = item;
        while (ancestor->Level() > level && ancestor->Parent()) ancestor = ancestor->Parent();
        popup::CurrentPopup().SetSelectedItemObject(ancestor);
        const int row = DataGrid->Model().FindRowData(RowDataOf(*ancestor));
        const int col = std::min(1, DataGrid->Model().Cols() - 1);
        // AddSibling works from the grid's current row, so the ancestor has to be selected first;
        // if that fails, nothing is added.
        if (row >= 0 && DataGrid->Select(row, col, row, col)) AddSibling();
    }
    Enable_Disable();
}

}  // namespace popup::qt
