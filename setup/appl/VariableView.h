#pragma once
// The Variable View without its widgets: the list of variables, the one shown in the editor control,
// taking its edit back, and the commands that add, insert, copy, delete and move variables.
#include <string>
#include <vector>

#include "setup/appl/EditorState.h"

namespace jxappl {

struct VarCommandStates {
    bool up = false;
    bool down = false;
    bool insert = false;
    bool copy = false;
    bool remove = false;
};

// The page's widgets as the commands use them. Selecting a row from code raises the row change
// (the host calls VariableView::RowChanged) before SelectRow returns.
class VariableViewHost {
public:
    virtual ~VariableViewHost() = default;
    virtual bool HoldsSourceField() const = 0;
    // The control's own check: it has told the user what is wrong when it returns false.
    virtual bool Validate() = 0;
    // The control edits DisplayField of variable CurrentVariable, knowing every variable.
    virtual void ShowInControl() = 0;
    virtual void FillList(const std::vector<std::string>& rows) = 0;
    virtual int CurrentRow() const = 0;
    virtual void SelectRow(int row) = 0;
    virtual std::string RowText(int row) const = 0;
    virtual void SetRowText(int row, const std::string& text) = 0;
    virtual void SetCommandStates(const VarCommandStates& states) = 0;
    virtual void SetDirty(bool dirty) = 0;
    // frmVarInfoMultiple, modal.
    virtual void ShowMultipleDialog() = 0;
    virtual void SetMultipleChecked(bool checked) = 0;
};

inline constexpr int kDeleteKey = 46;
inline constexpr int kInsertKey = 45;

class VariableView {
public:
    VariableView(EditorState& state, FormFlags& flags, VariableViewHost& host)
        : state_(state), flags_(flags), host_(host) {}

    static std::string RowText(const jxaccess::Field& field, int number);

    void Load_Variables();
    void Display_Variable(int16_t index);
    // False when the control refused its entries; the selection is back on the shown variable.
    bool TakeEditBack();

    void RowChanged();
    void KeyDown(int keyCode);
    // `rowUnder` -1 when no row lies under the pointer.
    void MouseDown(int rowUnder);

    void DataChanged() { host_.SetDirty(true); }
    void StructureChange() { state_.StructureChanged = true; }
    void NameChanged() { NameChangePending = true; }
    void TypeChanged(const std::string& oldType, const std::string& newType);
    void CancelEdit() { Display_Variable(static_cast<int16_t>(host_.CurrentRow() + 1)); }
    void ApplyToMultipleClicked(bool checked);

    void AddVar();
    void InsertVar();
    void CopyVar();
    void DeleteVar();
    void Move_Down();
    void Move_Up();

    // The order buttons and their repeat timer, which the window's timer follows.
    void OrderButtonDown(bool down);
    void OrderButtonUp() { TimerEnabled = false; }
    void RepeatTick();

    bool NameChangePending = false;
    int RepeatDirection = 0;
    bool TimerEnabled = false;
    int TimerInterval = 0;

private:
    void SelectQuietly(int row);
    void Changed();

    EditorState& state_;
    FormFlags& flags_;
    VariableViewHost& host_;
    VarCommandStates states_;
};

}  // namespace jxappl
