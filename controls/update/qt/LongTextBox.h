#pragma once
// The long-text box that takes a text variable too long for its value cell: opened on the row
// with the cell's text (and the character that opened it), it writes back into the cell on
// Enter, on F10 and when it loses the focus; it never formats or validates.
#include <QObject>

namespace jxupdate::qt {

class JXupdateControl;
class EntryGridEditing;

class LongTextBox : public QObject {
    Q_OBJECT
public:
    LongTextBox(JXupdateControl& control, EntryGridEditing& editing);

    void Open(int row);
    void Hide();
    // The row the box writes into; 0 while it is closed.
    int Row() const { return row_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // True when the key was taken.
    bool KeyPress(int key, const QString& text);
    void Insert(char c);
    void CopyIntoCell();

    JXupdateControl& control_;
    EntryGridEditing& editing_;
    int row_ = 0;
};

}  // namespace jxupdate::qt
