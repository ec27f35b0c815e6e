/*
 * Shows and clears the wait notice through one function, Show, handed to the ui layer: a text
 * opens or changes the note and sets the hourglass, an empty text takes both away. The label and
 * the hourglass flag last between calls, so repeated texts reuse them.
 */
#include "platform/qt/WaitNoticeWindow.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QScreen>

#include "platform/qt/Text.h"
#include "platform/ui/WaitNotice.h"

namespace jxqt {
namespace {

constexpr int kMargin = 8;

// The pointer turns null if the label is destroyed, and Show then makes a new one.
QPointer<QLabel>& Note() {
    static QPointer<QLabel> note;
    return note;
}

void Place(QLabel& note) {
    const QWidget* over = QApplication::activeWindow();
    const QRect area = over ? over->frameGeometry()
                            : (QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->geometry()
                                                                : QRect(0, 0, 640, 480));
    note.move(area.center() - QPoint(note.width() / 2, note.height() / 2));
}

void Show(const std::string& what) {
    // Without a widget application, or while it is closing down, no label can be made, so the
    // notice is skipped.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()) || QCoreApplication::closingDown()) return;
    // Override cursors stack, so one is set per wait however many texts follow, and exactly one is
    // restored.
    static bool hourglass = false;
    QPointer<QLabel>& note = Note();
    if (what.empty()) {
        if (note) note->hide();
        if (hourglass) QApplication::restoreOverrideCursor();
        hourglass = false;
    } else {
        if (!note) {
            note = new QLabel(nullptr, Qt::ToolTip);
            note->setMargin(kMargin);
            note->setFrameStyle(QFrame::Box | QFrame::Plain);
            note->setAutoFillBackground(true);
            note->setBackgroundRole(QPalette::ToolTipBase);
            note->setForegroundRole(QPalette::ToolTipText);
        }
        note->setText(FromAnsi(what));
        // Place centres by the label's size, so the size must fit the new text first.
        note->adjustSize();
        Place(*note);
        note->show();
        if (!hourglass) QApplication::setOverrideCursor(Qt::WaitCursor);
        hourglass = true;
    }
    // Paints the note now, as the waiting code may not return to the event loop; user input stays
    // queued.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

}  // namespace

void InstallWaitNoticeWindow() {
    ui::InstallWaitNotice(Show);
}

}  // namespace jxqt
