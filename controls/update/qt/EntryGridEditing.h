#pragma once
// What the operator does in the entry grid: the colours of the cell the cursor stands on,
// protected rows skipped, the editor each type of variable takes (the cell editor, the long-text
// box, the popup picker or the averaging sub-grid), the function keys, the previous value and the
// tooltip of values that do not fit their cell.
#include <QObject>
#include <memory>
#include <string>
#include <vector>

#include "platform/com/Event.h"

class QFont;

namespace jxqt {
class cToolTip;
}

namespace jxgrid {
class GridModel;
}

namespace jxupdate {
class EntryState;
}

namespace jxupdate::qt {

class JXupdateControl;
class EntryGridScreen;
class LongTextBox;
class AvgGridEditing;

class EntryGridEditing : public QObject {
    Q_OBJECT
public:
    EntryGridEditing(JXupdateControl& control, EntryGridScreen& screen);
    ~EntryGridEditing() override;

    // The grid's events, also run by the picker's answer and the sub-grid's buttons.
    void Grid_EnterCell();
    void Grid_Click();
    void cmdPrevValue_Click();

    // The text of a value cell and the due mark of its row.
    void SetCellText(int row, const std::string& text);
    // Moves the cursor one row down unless it stands on the last entry; false when it stayed.
    bool MoveDown();
    // The function keys F8, F9, F10 (key codes 119 to 121): focus on the button, then its action
    // unless the last edit was refused; false for any other key.
    bool FunctionKey(int keyCode);

    int Beeps() const { return beeps_; }
    jxqt::cToolTip* ToolTip() const { return toolTip_.get(); }
    // The text the tooltip was last built with, "" when it was removed.
    const std::string& TipText() const { return tipText_; }
    LongTextBox& TextBox() const { return *textBox_; }
    AvgGridEditing& Averaging() const { return *averaging_; }

    void Beep();
    // A value that failed its check: the message over the cell, the cell then empty and the
    // function keys held until a check passes.
    static void RefuseEdit(EntryState& state, jxgrid::GridModel& model, int row, int col,
                           const std::string& text, const std::string& message);

private:
    EntryState& State() const;
    void Grid_LeaveCell();
    void Grid_BeforeEdit(int row, int col);
    void Grid_StartEdit(int row, int col, bool& cancel);
    void Grid_ValidateEdit(int row, int col, bool& cancel);
    void Grid_AfterEdit(int row, int col);
    void Grid_LostFocus();
    void Grid_KeyDown(int& keyCode);
    void Grid_KeyPress(int row, int& keyAscii);
    void Grid_KeyPressEdit(int row, int& keyAscii);
    void Grid_KeyDownEdit(int row, int& keyCode);
    void Grid_MouseMove(int x, int y);
    void OnSelectedAnswer(const std::string& key, const std::string& answer, bool cancel);
    // Cursor on the first unprotected row at or below it, or on the last; true when that row takes input.
    bool SkipProtected();
    bool IsProtected(int row) const;
    bool FitsCell(int row) const;
    void OpenPopup(int row);
    void ShowDueColor(int row);
    QFont OwnFont() const;
    void Trace(const char* procedure, int row, int col) const;

    JXupdateControl& control_;
    EntryGridScreen& screen_;
    std::unique_ptr<LongTextBox> textBox_;
    std::unique_ptr<AvgGridEditing> averaging_;
    std::unique_ptr<jxqt::cToolTip> toolTip_;
    std::string tipText_;
    int beeps_ = 0;
    // Released with this object, so that no grid event reaches it afterwards.
    std::vector<com::EventConnection> connections_;
};

}  // namespace jxupdate::qt
