/*
 * Lets the rest of the control read, write, colour and lock its boxes through the same few calls
 * whatever their Qt class, and binds the edit menu to a multi-line box. Text crosses here between
 * Qt strings and the system's encoding, through ToAnsi when read and FromAnsi when written.
 */
#include "controls/varinfo/qt/VarInfoWidgets.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>

#include "controls/varinfo/qt/ucVarInfo.h"
#include "platform/qt/Clipboard.h"
#include "platform/qt/Text.h"

namespace jxvarinfo::qt {

// Each call adds connections, so a second call for the same box would run every command twice.
void ConnectEditCommands(QPlainTextEdit& box, VarInfoForm& form) {
    auto selected = [&box] { return jxqt::ToAnsi(box.textCursor().selectedText()); };
    QObject::connect(form.mnuCut, &QAction::triggered, &box, [&box, selected] {
        // The selection is copied before it is removed, since removal empties it. textCursor()
        // returns a copy of the cursor, but edits through it change the box's document.
        jxqt::SetClipboardText(selected());
        box.textCursor().removeSelectedText();
    });
    QObject::connect(form.mnuCopy, &QAction::triggered, &box,
                     [selected] { jxqt::SetClipboardText(selected()); });
    QObject::connect(form.mnuPaste, &QAction::triggered, &box,
                     [&box] { box.textCursor().insertText(jxqt::FromAnsi(jxqt::ClipboardText())); });
    QObject::connect(form.mnuDelete, &QAction::triggered, &box,
                     [&box] { box.textCursor().removeSelectedText(); });
    QObject::connect(form.mnuSelectAll, &QAction::triggered, &box, [&box] { box.selectAll(); });
}

std::string TextOf(const QLineEdit* box) {
    return jxqt::ToAnsi(box->text());
}
std::string TextOf(const QPlainTextEdit* box) {
    return jxqt::ToAnsi(box->toPlainText());
}
std::string TextOf(const QComboBox* list) {
    return jxqt::ToAnsi(list->currentText());
}
// A null pointer or another kind of widget gives an empty text.
std::string TextOf(const QWidget* box) {
    if (auto* line = qobject_cast<const QLineEdit*>(box)) return TextOf(line);
    if (auto* text = qobject_cast<const QPlainTextEdit*>(box)) return TextOf(text);
    if (auto* list = qobject_cast<const QComboBox*>(box)) return TextOf(list);
    return {};
}
void SetText(QLineEdit* box, const std::string& text) {
    box->setText(jxqt::FromAnsi(text));
}
void SetText(QPlainTextEdit* box, const std::string& text) {
    box->setPlainText(jxqt::FromAnsi(text));
}
void SetText(QComboBox* list, const std::string& text) {
    // Has an effect only on an editable list; Qt ignores it otherwise.
    list->setEditText(jxqt::FromAnsi(text));
}

void SetTextColour(QWidget* box, const QColor& colour) {
    QPalette palette = box->palette();
    palette.setColor(QPalette::Text, colour);
    box->setPalette(palette);
}

QColor TextColour(const QWidget* box) {
    return box->palette().color(QPalette::Text);
}

void SetLocked(QComboBox* list, bool locked) {
    // A combo box has no read-only state in Qt, so it is disabled instead.
    list->setEnabled(!locked);
}
void SetLocked(QLineEdit* box, bool locked) {
    box->setReadOnly(locked);
}
void SetLocked(QPlainTextEdit* box, bool locked) {
    box->setReadOnly(locked);
}

}  // namespace jxvarinfo::qt
