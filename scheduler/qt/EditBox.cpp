#include "scheduler/qt/EditBox.h"

namespace sched::qt {

EditBox::EditBox(bool selectAllOnFocus, QWidget* parent)
    : QLineEdit(parent), selectAllOnFocus_(selectAllOnFocus) {}

void EditBox::ReplaceSelection(const QString& text) {
    if (kept_ && !hasFocus()) {
        if (kept_->length > 0) {
            setSelection(kept_->start, kept_->length);
        } else {
            setCursorPosition(kept_->start);
        }
    }
    kept_.reset();
    insert(text);
}

void EditBox::focusInEvent(QFocusEvent* event) {
    kept_.reset();
    QLineEdit::focusInEvent(event);
    // A box that does not select on focus keeps its caret even when tabbed into.
    if (selectAllOnFocus_) {
        selectAll();
    } else {
        deselect();
    }
}

void EditBox::focusOutEvent(QFocusEvent* event) {
    // The box drops its selection when the focus goes to another control of the window.
    if (hasSelectedText()) {
        kept_ = Selection{selectionStart(), static_cast<int>(selectedText().size())};
    } else {
        kept_ = Selection{cursorPosition(), 0};
    }
    QLineEdit::focusOutEvent(event);
}

}  // namespace sched::qt
