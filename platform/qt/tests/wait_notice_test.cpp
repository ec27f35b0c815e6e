/*
 * Runs one wait from start to end through the ui functions and looks at what the installed Qt
 * handler puts on screen: a label in a window of its own and the wait cursor. It also paints both
 * windows into one picture.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include "platform/qt/WaitNoticeWindow.h"
#include "platform/qt/tests/QtTestApp.h"
#include "platform/ui/WaitNotice.h"

namespace {

// The note is a top-level label, so the label inside the test's own window is not mistaken for it.
// Null means that no note is visible.
QLabel* ShownNote() {
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* label = qobject_cast<QLabel*>(widget); label && label->isVisible()) return label;
    return nullptr;
}

// A wait shows the hourglass and a note over the window that waits, and the end of the wait takes
// both away.
TEST(WaitNoticeWindowTest, AWaitIsShownOverTheWindowUntilItEnds) {
    qttest::App();
    QWidget window;
    window.setStyleSheet("background: white;");
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(new QLabel("Reorganising Press1"));
    window.setGeometry(100, 100, 520, 200);
    window.show();
    window.activateWindow();
    QApplication::processEvents();
    // Must come before the first ShowWaiting, which reaches the screen only through this handler.
    jxqt::InstallWaitNoticeWindow();

    ui::ShowWaiting("Waiting for the write lock of /plant/apps/Press1.jxd");
    QLabel* note = ShownNote();
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->text(), "Waiting for the write lock of /plant/apps/Press1.jxd");
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    EXPECT_TRUE(window.frameGeometry().contains(note->geometry().center()));

    // The window as the user sees it, the note over it.
    QPixmap shot = window.grab();
    QPainter painter(&shot);
    // Both geometries are in screen coordinates, so the difference is the note's place in the
    // picture. With the window at x = 100, a note at x = 250 is drawn at 150.
    painter.drawPixmap(note->geometry().topLeft() - window.geometry().topLeft(), note->grab());
    painter.end();
    EXPECT_TRUE(shot.save("qt_wait_notice.png"));

    // Override cursors are stacked in Qt. Repeating the wait must not push a second one, or the
    // single call that ends it would leave a cursor behind.
    ui::ShowWaiting("Waiting for the write lock of /plant/apps/Press1.jxd");
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    ui::ShowWaiting("");
    EXPECT_EQ(ShownNote(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    // The handler is set for the whole process, so it is taken off before other tests run.
    ui::InstallWaitNotice(nullptr);
}

}  // namespace
