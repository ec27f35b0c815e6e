#include "setup/appl/qt/InterimCalls.h"

#include "engine/Fields.h"
#include "platform/qt/grid/Grid.h"

namespace jxappl::qt {

void InterimPages::Load_Array() {
    EditorState& state = window_->State();
    state.arrVariables.assign(1, nullptr);
    for (const jxaccess::FieldPtr& field : *state.objJXaccess->Fields()) state.arrVariables.push_back(field);
}

void InterimPages::Load_Variables() {
    EditorState& state = window_->State();
    state.LoadingVarList = true;
    jxgrid::GridModel& list = window_->grdVarList().Model();
    list.SetFixedRows(0);
    list.SetFixedCols(0);
    list.SetCols(1);
    list.SetRows(UBound(state.arrVariables));
    for (int i = 1; i <= UBound(state.arrVariables); ++i) {
        list.SetTextMatrix(i - 1, 0, state.arrVariables[static_cast<size_t>(i)]->Name());
    }
    state.LoadingVarList = false;
}

void InterimPages::Display_Variable(int index) {
    window_->State().CurrentVariable = static_cast<int16_t>(index);
}

void InterimPages::SelectVariableRow(int row) {
    window_->grdVarList().SetRow(row);
}

}  // namespace jxappl::qt
