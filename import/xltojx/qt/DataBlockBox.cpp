/*
 * Combines an editable combo box with a read-only line edit, so it can show a text that is not in
 * its list. The program sets the text silently, while a choice by the user still emits
 * currentIndexChanged.
 */
#include "import/xltojx/qt/DataBlockBox.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalBlocker>

namespace xltojx::qt {

DataBlockBox::DataBlockBox(QWidget* parent, std::function<std::vector<std::string>()> list)
    : QComboBox(parent), list_(std::move(list)) {
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    lineEdit()->setReadOnly(true);
    // Keys typed into the line edit go to that child, not to keyPressEvent, so they are caught by
    // the filter.
    lineEdit()->installEventFilter(this);
}

void DataBlockBox::showPopup() {
    RebuildList();
    QComboBox::showPopup();
}

void DataBlockBox::RebuildList() {
    // Read before clear(), which also empties the edit text.
    const QString shown = currentText();
    // Clearing and refilling move the current index; without the blocker each rebuild would look
    // like a choice by the user.
    const QSignalBlocker quiet(this);
    clear();
    for (const std::string& entry : list_()) addItem(QString::fromStdString(entry));
    const int at = findText(shown);
    if (at >= 0)
        setCurrentIndex(at);
    else
        setEditText(shown);
}

void DataBlockBox::SetText(const std::string& text) {
    const QSignalBlocker quiet(this);
    clear();
    setEditText(QString::fromStdString(text));
}

std::string DataBlockBox::Text() const {
    return currentText().toStdString();
}

bool DataBlockBox::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease ||
        event->type() == QEvent::InputMethod)
        return true;
    return QComboBox::eventFilter(watched, event);
}

void DataBlockBox::keyPressEvent(QKeyEvent* event) {
    event->accept();
}

}  // namespace xltojx::qt
