/*
 * Runs the long-text box through an event filter, so that length and case rules are applied to a
 * typed character before the box takes it. Open loads a cell's text and remembers its row, and the
 * text goes back through CopyIntoCell to EntryGridEditing. A row_ above 0 marks the box as open;
 * since Hide clears it, text that is to be kept must be copied before the box is hidden.
 */
#include "controls/update/qt/LongTextBox.h"

#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>

#include "controls/update/EntryKeys.h"
#include "controls/update/qt/EntryGridEditing.h"
#include "controls/update/qt/JXupdateControl.h"
#include "platform/qt/Text.h"
#include "platform/qt/grid/Grid.h"

namespace jxupdate::qt {
namespace {

constexpr int kLongTextBoxValueCol = 2;
constexpr int kLongTextBoxKeyF8 = 119;
constexpr int kLongTextBoxKeyF10 = 121;

void CaretToEnd(QPlainTextEdit& box) {
    QTextCursor caret = box.textCursor();
    caret.movePosition(QTextCursor::End);
    box.setTextCursor(caret);
}

}  // namespace

LongTextBox::LongTextBox(JXupdateControl& control, EntryGridEditing& editing)
    : control_(control), editing_(editing) {
    QPlainTextEdit* box = control_.txtTextEntry();
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    box->setTabChangesFocus(false);
    box->hide();
    box->installEventFilter(this);
}

void LongTextBox::Open(int row) {
    EntryState& state = control_.State();
    QPlainTextEdit* box = control_.txtTextEntry();
    std::string text = control_.Grid().Model().TextMatrix(row, kLongTextBoxValueCol);
    if (state.PendingKey != 0) {
        int key = state.PendingKey;
        if (key >= 'a' && key <= 'z' && IsUpperCaseText(state, row)) key -= 32;
        text += static_cast<char>(key);
    }
    // Cutting comes after the opening key is added, so a cell already at its full length drops
    // that key. The max keeps a negative length from turning into a huge size_t.
    text.resize(std::min(text.size(), static_cast<size_t>(std::max(0, FieldLength(state, row)))));
    row_ = row;
    box->setPlainText(jxqt::FromAnsi(text));
    box->show();
    CaretToEnd(*box);
    box->setFocus(Qt::OtherFocusReason);
    state.PendingKey = 0;
}

void LongTextBox::Hide() {
    // Hiding a box that has the focus sends it FocusOut; with row_ already 0, CopyIntoCell then
    // writes nothing.
    row_ = 0;
    control_.txtTextEntry()->hide();
}

void LongTextBox::CopyIntoCell() {
    if (row_ > 0) editing_.SetCellText(row_, jxqt::ToAnsi(control_.txtTextEntry()->toPlainText()));
}

void LongTextBox::Insert(char c) {
    QPlainTextEdit* box = control_.txtTextEntry();
    const int room = FieldLength(control_.State(), row_);
    const bool replaces = box->textCursor().hasSelection();
    // A selection holds at least one character and is replaced by one, so the text can't grow and
    // the limit needn't be checked.
    if (!replaces && box->toPlainText().size() >= room) return;
    box->insertPlainText(jxqt::FromAnsi(std::string(1, c)));
}

bool LongTextBox::KeyPress(int key, const QString& text) {
    EntryState& state = control_.State();
    QPlainTextEdit* box = control_.txtTextEntry();
    switch (key) {
        case Qt::Key_F8: return editing_.FunctionKey(kLongTextBoxKeyF8);
        case Qt::Key_F9:
            // The previous value is only shown; the cell keeps its text until the next copy.
            if (state.HasEntry(row_)) box->setPlainText(jxqt::FromAnsi(state.EntryAt(row_).PrevValue));
            CaretToEnd(*box);
            return true;
        case Qt::Key_F10: CopyIntoCell(); return editing_.FunctionKey(kLongTextBoxKeyF10);
        case Qt::Key_Tab: return true;
        case Qt::Key_Return:
        case Qt::Key_Enter: {
            CopyIntoCell();
            Hide();
            control_.Grid().setFocus(Qt::OtherFocusReason);
            editing_.MoveDown();
            return true;
        }
        default: break;
    }
    const std::string typed = jxqt::ToAnsi(text);
    // Arrows, Backspace and other keys without a single printable character return false and get
    // the box's own handling.
    if (typed.size() != 1 || static_cast<unsigned char>(typed[0]) < 32) return false;
    char c = typed[0];
    if (c >= 'a' && c <= 'z' && IsUpperCaseText(state, row_)) c = static_cast<char>(c - 32);
    Insert(c);
    return true;
}

bool LongTextBox::eventFilter(QObject* watched, QEvent* event) {
    if (watched != control_.txtTextEntry()) return QObject::eventFilter(watched, event);
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        return KeyPress(key->key(), key->text());
    }
    if (event->type() == QEvent::FocusOut) CopyIntoCell();
    return QObject::eventFilter(watched, event);
}

}  // namespace jxupdate::qt
