#include "setup/appl/VariableView.h"

#include "platform/ui/Ui.h"
#include "platform/vb/Strings.h"
#include "setup/appl/PostValidate.h"
#include "setup/appl/ProcedureTrace.h"
#include "setup/appl/VarListEngine.h"
#include "setup/appl/VarReferences.h"

namespace jxappl {
namespace {

constexpr std::string_view kModule = "frmJXApplications";
constexpr const char* kConfirmDelete =
    "Are you sure you wish to delete this variable and all of its associated data?";
constexpr const char* kConfirmDeleteTitle = "Confirm Delete";
constexpr int kFirstRepeat = 400;
constexpr int kRepeatStep = 100;
constexpr int kFastestRepeat = 50;

}  // namespace

std::string VariableView::RowText(const jxaccess::Field& field, int number) {
    return "V" + std::to_string(number) + " - " + field.FieldType() + " - " + field.Name();
}

void VariableView::Load_Variables() {
    ProcedureTrace trace(kModule, "Load_Variables");
    state_.LoadingVarList = true;
    std::vector<std::string> rows;
    for (int n = 1; n <= UBound(state_.arrVariables); ++n)
        rows.push_back(RowText(*state_.arrVariables[static_cast<size_t>(n)], n));
    host_.FillList(rows);
    state_.LoadingVarList = false;
}

void VariableView::Display_Variable(int16_t index) {
    ProcedureTrace trace(kModule, "Display_Variable");
    const int count = UBound(state_.arrVariables);
    VarCommandStates states;
    if (index >= 3) {
        states = {true, true, true, true, true};
        if (index == 3) states.up = false;
        if (index != 3 && index == count) states.down = false;
    }
    // A copy of the date or time would land between them and break every record's layout.
    states_ = states;
    host_.SetCommandStates(states);
    state_.DisplayField = std::make_shared<jxaccess::Field>();
    Copy_JX_Field(*state_.objJXaccess, *state_.arrVariables[static_cast<size_t>(index)],
                  *state_.DisplayField);
    state_.CurrentVariable = index;
    host_.ShowInControl();
}

void VariableView::SelectQuietly(int row) {
    flags_.IgnoreListSelect = true;
    host_.SelectRow(row);
    flags_.IgnoreListSelect = false;
}

bool VariableView::TakeEditBack() {
    if (!host_.HoldsSourceField()) return true;
    if (!host_.Validate()) {
        SelectQuietly(state_.CurrentVariable - 1);
        return false;
    }
    Copy_JX_Field(*state_.objJXaccess, *state_.DisplayField,
                  *state_.arrVariables[static_cast<size_t>(state_.CurrentVariable)]);
    return true;
}

void VariableView::RowChanged() {
    if (flags_.IgnoreListSelect || state_.LoadingVarList) return;
    ProcedureTrace trace(kModule, "grdVarList_RowColChange");
    const int newRow = host_.CurrentRow();
    if (!TakeEditBack()) return;
    if (NameChangePending && state_.CurrentVariable >= 1) {
        NameChangePending = false;
        host_.SetRowText(state_.CurrentVariable - 1,
                         RowText(*state_.arrVariables[static_cast<size_t>(state_.CurrentVariable)],
                                 state_.CurrentVariable));
        SelectQuietly(newRow);
    }
    Display_Variable(static_cast<int16_t>(newRow + 1));
    flags_.CurrentIndex = static_cast<int16_t>(newRow + 1);
}

void VariableView::KeyDown(int keyCode) {
    if (keyCode == kDeleteKey && host_.CurrentRow() >= 2) DeleteVar();
    if (keyCode == kInsertKey) AddVar();
}

void VariableView::MouseDown(int rowUnder) {
    if (rowUnder < 0) {
        // Below the last row only Add applies; the order buttons keep their state.
        host_.SetCommandStates({states_.up, states_.down, false, false, false});
        return;
    }
    host_.SelectRow(rowUnder);
}

void VariableView::TypeChanged(const std::string& oldType, const std::string& newType) {
    const int row = host_.CurrentRow();
    host_.SetRowText(row, vb::Replace(host_.RowText(row), " - " + oldType + " - ", " - " + newType + " - "));
}

void VariableView::ApplyToMultipleClicked(bool checked) {
    if (!checked) return;
    const int16_t remembered = state_.CurrentVariable;
    if (!TakeEditBack()) return;
    if (NameChangePending) {
        Load_Variables();
        SelectQuietly(remembered - 1);
        NameChangePending = false;
    }
    host_.ShowMultipleDialog();
    host_.SetMultipleChecked(false);
    Display_Variable(remembered);
}

void VariableView::Changed() {
    state_.StructureChanged = true;
    host_.SetDirty(true);
}

void VariableView::AddVar() {
    ProcedureTrace trace(kModule, "AddVar");
    if (!TakeEditBack()) return;
    Append_in_Array(state_);
    Changed();
    Load_Variables();
    const int16_t last = static_cast<int16_t>(UBound(state_.arrVariables));
    SelectQuietly(last - 1);
    Display_Variable(last);
}

void VariableView::InsertVar() {
    ProcedureTrace trace(kModule, "mnuInsertVar_Click");
    const int16_t p = static_cast<int16_t>(host_.CurrentRow() + 1);
    if (!TakeEditBack()) return;
    Insert_in_Array(state_, p);
    ReorderInsert(state_, p);
    Changed();
    Load_Variables();
    SelectQuietly(p - 1);
    Display_Variable(p);
}

void VariableView::CopyVar() {
    ProcedureTrace trace(kModule, "mnuCopyVar_Click");
    const int r = host_.CurrentRow();
    if (!TakeEditBack()) return;
    CopyInsert_in_Array(state_, static_cast<int16_t>(r + 1));
    ReorderInsert(state_, static_cast<int16_t>(r + 2));
    Changed();
    Load_Variables();
    SelectQuietly(r + 1);
    Display_Variable(static_cast<int16_t>(r + 2));
}

void VariableView::DeleteVar() {
    ProcedureTrace trace(kModule, "DeleteVar");
    const int r = host_.CurrentRow();
    if (ui::MsgBox(kConfirmDelete, ui::vbYesNo, kConfirmDeleteTitle) != ui::vbYes) return;
    if (host_.HoldsSourceField() && !host_.Validate()) {
        SelectQuietly(state_.CurrentVariable - 1);
        return;
    }
    int16_t p = static_cast<int16_t>(r + 1);
    if (!Verify_Delete(state_, p)) return;
    Delete_in_Array(state_, p);
    ReorderDelete(state_, p);
    state_.StructureChanged = true;
    Load_Variables();
    if (p > UBound(state_.arrVariables)) p = static_cast<int16_t>(UBound(state_.arrVariables));
    SelectQuietly(p - 1);
    host_.SetDirty(true);
    Display_Variable(p);
}

void VariableView::Move_Down() {
    ProcedureTrace trace(kModule, "Move_Down");
    const int r = host_.CurrentRow();
    if (r >= UBound(state_.arrVariables) - 1) {
        TimerEnabled = false;
        return;
    }
    state_.CurrentVariable = static_cast<int16_t>(r + 2);
    Re_order(state_, static_cast<int16_t>(r + 1), true);
    Changed();
    Load_Variables();
    Display_Variable(static_cast<int16_t>(r + 2));
    SelectQuietly(r + 1);
}

void VariableView::Move_Up() {
    ProcedureTrace trace(kModule, "Move_Up");
    const int r = host_.CurrentRow();
    if (r <= 2) {
        TimerEnabled = false;
        return;
    }
    state_.CurrentVariable = static_cast<int16_t>(r);
    Re_order(state_, static_cast<int16_t>(r + 1), false);
    Changed();
    Load_Variables();
    Display_Variable(static_cast<int16_t>(r));
    SelectQuietly(r - 1);
}

void VariableView::OrderButtonDown(bool down) {
    if (!TakeEditBack()) return;
    RepeatDirection = down ? 2 : 1;
    if (down)
        Move_Down();
    else
        Move_Up();
    TimerInterval = kFirstRepeat;
    TimerEnabled = true;
}

void VariableView::RepeatTick() {
    if (RepeatDirection == 1) Move_Up();
    if (RepeatDirection == 2) Move_Down();
    TimerInterval -= kRepeatStep;
    if (TimerInterval < kRepeatStep) TimerInterval = kFastestRepeat;
}

}  // namespace jxappl
