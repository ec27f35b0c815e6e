// The in-cell editor: a line edit (with length limit, input mask or ellipsis button), a drop-down
// list, or a check box flipped in place. An open edit is validated and written when the grid loses
// the focus, when Enter is pressed or when the current cell moves.
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>

#include "platform/qt/InputCodes.h"
#include "platform/qt/Text.h"
#include "platform/qt/grid/EditMask.h"
#include "platform/qt/grid/Grid.h"

namespace jxgrid {

using jxqt::ButtonOf;
using jxqt::KeyCodeOf;
using jxqt::QtKeyOf;
using jxqt::ShiftOf;

namespace {

// Our masks in Qt's notation: "0" stays a digit, everything else becomes a literal.
QString QtInputMask(const std::string& mask) {
    // A backslash marks the next character as a literal and is dropped itself, and a lone trailing
    // backslash counts as a literal. Literals are escaped in the result because letters and signs
    // such as A, 9 or # have a meaning of their own in Qt's masks. For example, 00/00 becomes
    // 00\/00, while \0 stays \0 and shows a fixed zero instead of a digit position.
    QString qt;
    for (size_t i = 0; i < mask.size(); ++i) {
        if (mask[i] == '0') {
            qt += '0';
            continue;
        }
        if (mask[i] == '\\' && i + 1 < mask.size()) ++i;
        qt += '\\';
        qt += QChar::fromLatin1(mask[i]);
    }
    return qt;
}

}  // namespace

bool Grid::IsEditing() const {
    return editor_ != nullptr;
}

// BeforeEdit can refuse here, and StartEdit can refuse again inside OpenEditor, so a handler may
// see the first event without the second.
void Grid::EditCell() {
    if (IsEditing() || row_ < 0 || col_ < 0 || model_.IsFixed(row_, col_)) return;
    bool cancel = false;
    BeforeEdit.Raise(row_, col_, cancel);
    if (!cancel) OpenEditor(row_, col_, {});
}

// An empty `typed` opens the cell's present text; otherwise the typed character takes the place of
// that text. The BeforeEdit event is left to the caller. The row and column are remembered in
// editRow_ and editCol_, so later events name the edited cell even if the current cell has moved.
void Grid::OpenEditor(int row, int col, const std::string& typed) {
    bool cancel = false;
    StartEdit.Raise(row, col, cancel);
    if (cancel) return;
    const EditorSettings settings = model_.EffectiveEditor(row, col);
    // A check box needs no widget: the flip is the whole edit, so AfterEdit follows at once,
    // ValidateEdit is not raised and IsEditing stays false.
    if (settings.kind == EditorKind::Check) {
        if (model_.IsVirtualRow(row)) return;  // a record has no check box to flip
        model_.FlipChecked(row, col);
        AfterEdit.Raise(row, col);
        return;
    }
    ShowCell(row, col);
    const QString text = jxqt::FromAnsi(typed.empty() ? model_.TextMatrix(row, col) : typed);
    QWidget* widget = nullptr;
    if (settings.kind == EditorKind::List) {
        auto* combo = new QComboBox(viewport());
        for (const std::string& item : GridModel::ListItems(settings.items))
            combo->addItem(jxqt::FromAnsi(item));
        // findText gives -1 for a text that is not in the list, and the max then selects the first
        // item. The signal is connected only afterwards, so this first choice raises no
        // ChangeEdit.
        combo->setCurrentIndex(std::max(0, combo->findText(text)));
        connect(combo, &QComboBox::currentTextChanged, this, [this] { ChangeEdit.Raise(); });
        widget = combo;
    } else {
        auto* line = new QLineEdit(viewport());
        line->setFrame(false);
        // A maxLength of 0 means no limit. The limit and the mask are set before the text so that
        // they apply to it as well.
        if (settings.maxLength > 0) line->setMaxLength(settings.maxLength);
        if (!settings.mask.empty()) line->setInputMask(QtInputMask(settings.mask));
        line->setText(text);
        if (!typed.empty()) {
            line->deselect();
            line->setCursorPosition(static_cast<int>(typed.size()));
        }
        if (settings.kind == EditorKind::Button) {
            auto* button = new QToolButton(line);
            button->setText(QStringLiteral("..."));
            button->setCursor(Qt::ArrowCursor);
            // Without NoFocus a click on the button would take the focus from the line edit, and
            // the FocusOut branch of eventFilter could commit the edit before CellButtonClick is
            // raised.
            button->setFocusPolicy(Qt::NoFocus);
            connect(button, &QToolButton::clicked, this,
                    [this, row, col] { CellButtonClick.Raise(row, col); });
            // The right margin equals the button's width of 18 pixels, so the text does not run
            // underneath it.
            line->setTextMargins(0, 0, 18, 0);
            const QRect cell = CellRect(row, col);
            button->setGeometry(cell.width() - 18, 0, 18, cell.height());
        }
        connect(line, &QLineEdit::textChanged, this, [this] { ChangeEdit.Raise(); });
        widget = line;
    }
    // These members must be set before setFocus below. Moving the focus runs the grid's
    // focusOutEvent, which recognises the editor through editor_ and then does not raise
    // LostFocus.
    editRow_ = row;
    editCol_ = col;
    editor_ = widget;
    widget->setFont(look_.font);
    widget->installEventFilter(this);
    widget->setGeometry(CellRect(row, col));
    widget->show();
    widget->setFocus(Qt::OtherFocusReason);
}

// Does nothing visible when no editor is open. The members are cleared before the widget is
// touched, so a focus event caused by hiding it finds no open edit and cannot commit a second
// time.
void Grid::CloseEditor() {
    QWidget* widget = editor_;
    editor_ = nullptr;
    editRow_ = editCol_ = -1;
    if (!widget) return;
    widget->removeEventFilter(this);
    // Read before hide(), because a hidden widget loses the focus.
    const bool hadFocus = widget->hasFocus();
    widget->hide();
    // The editor may be closed from within its own key event, for instance on Escape, so it is
    // deleted only once control is back in the event loop.
    widget->deleteLater();
    if (hadFocus) setFocus(Qt::OtherFocusReason);
}

std::string Grid::EditText() const {
    if (auto* line = qobject_cast<QLineEdit*>(editor_.data())) return jxqt::ToAnsi(line->text());
    if (auto* combo = qobject_cast<QComboBox*>(editor_.data())) return jxqt::ToAnsi(combo->currentText());
    return {};
}

// For a list, a text that matches no item gives index -1, which leaves nothing selected. With no
// editor open both casts fail and the call has no effect.
void Grid::SetEditText(const std::string& text) {
    if (auto* line = qobject_cast<QLineEdit*>(editor_.data())) line->setText(jxqt::FromAnsi(text));
    if (auto* combo = qobject_cast<QComboBox*>(editor_.data()))
        combo->setCurrentIndex(combo->findText(jxqt::FromAnsi(text)));
}

// Reports the caret's position in a line edit, and 0 for a list or when no edit is open.
int Grid::EditSelStart() const {
    if (auto* line = qobject_cast<QLineEdit*>(editor_.data())) return line->cursorPosition();
    return 0;
}

void Grid::ShowComboList() {
    if (auto* combo = qobject_cast<QComboBox*>(editor_.data())) combo->showPopup();
}

// Returns true when no edit is left open, also when there was none to begin with, and false when
// the entry was refused and the editor stays.
bool Grid::CommitEdit() {
    if (!IsEditing()) return true;
    // Copied because CloseEditor resets both members to -1 before the text is written.
    const int row = editRow_, col = editCol_;
    bool cancel = false;
    ValidateEdit.Raise(row, col, cancel);
    // Read after ValidateEdit, so a text the handler put in with SetEditText is the one checked
    // and stored.
    const std::string text = EditText();
    // A masked entry that is not complete stays open, as a cancelled validation does.
    if (cancel || !MaskAccepts(model_.EffectiveEditor(row, col).mask, text)) return false;
    // Closing comes first, so an AfterEdit handler finds the new text in the cell and no edit
    // open, and can start another one.
    CloseEditor();
    model_.SetTextMatrix(row, col, text);
    AfterEdit.Raise(row, col);
    return true;
}

void Grid::CancelEdit() {
    CloseEditor();
}

// Returns true when the key is used up and must not reach the editor, false when the editor is to
// handle it itself. Events come in the order KeyDownEdit, then KeyPressEdit for a key that types a
// single ANSI byte.
bool Grid::EditorKey(QKeyEvent* e, bool press) {
    const int row = editRow_, col = editCol_;
    int key = KeyCodeOf(e->key());
    if (!press) {
        KeyUpEdit.Raise(row, col, key, ShiftOf(e->modifiers()));
        return key == 0;
    }
    const int original = key;
    KeyDownEdit.Raise(row, col, key, ShiftOf(e->modifiers()));
    // Keys without a code of their own (punctuation) still type their character.
    if (key == 0 && original != 0) return true;
    if (key != original) {
        // The handler changed the key: the editor gets the new one (a letter or digit types itself).
        const int qtKey = QtKeyOf(key);
        if (qtKey == 0) return true;
        const bool printable = (key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9');
        const QString text = printable ? QString(QChar(key)) : QString();
        QKeyEvent changed(QEvent::KeyPress, qtKey, e->modifiers(),
                          e->modifiers() & Qt::ShiftModifier ? text : text.toLower());
        Forward(changed);
        return true;
    }
    switch (e->key()) {
        case Qt::Key_Escape: CancelEdit(); return true;
        case Qt::Key_Return:
        case Qt::Key_Enter: CommitEdit(); return true;
        default: break;
    }
    const std::string typed = jxqt::ToAnsi(e->text());
    // Keys that type nothing, such as the arrows, and texts that are not exactly one byte go to
    // the editor without KeyPressEdit.
    if (typed.size() != 1) return false;
    const int typedCode = static_cast<unsigned char>(typed[0]);
    int ascii = typedCode;
    KeyPressEdit.Raise(row, col, ascii);
    if (ascii == 0) return true;
    if (ascii == typedCode) return false;
    // The handler changed the character: type the new one instead.
    const QString replaced = jxqt::FromAnsi(std::string(1, static_cast<char>(ascii)));
    QKeyEvent changed(QEvent::KeyPress, Qt::Key_unknown, e->modifiers(), replaced);
    Forward(changed);
    return true;
}

// The flag lets the replaced key pass eventFilter untouched; otherwise it would raise the key
// events again and could be replaced over and over.
void Grid::Forward(QKeyEvent& event) {
    forwardingKey_ = true;
    QCoreApplication::sendEvent(editor_, &event);
    forwardingKey_ = false;
}

bool Grid::eventFilter(QObject* watched, QEvent* event) {
    if (watched != editor_ || forwardingKey_) return QAbstractScrollArea::eventFilter(watched, event);
    switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
            if (EditorKey(static_cast<QKeyEvent*>(event), event->type() == QEvent::KeyPress)) return true;
            break;
        case QEvent::FocusOut: {
            auto* focus = static_cast<QFocusEvent*>(event);
            // An opening popup, such as the combo's list or a context menu, takes the focus only
            // for a while, so the edit goes on.
            if (focus->reason() == Qt::PopupFocusReason || QApplication::activePopupWidget()) break;
            QWidget* next = QApplication::focusWidget();
            if (next && editor_->isAncestorOf(next)) break;
            // Decided before CommitEdit, which runs handlers and may move the focus. A focus that
            // goes back to the grid itself does not count as leaving it.
            const bool leavesGrid = next != this;
            CommitEdit();
            if (leavesGrid) LostFocus.Raise();
            break;
        }
        default: break;
    }
    return QAbstractScrollArea::eventFilter(watched, event);
}

}  // namespace jxgrid
