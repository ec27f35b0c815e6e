/*
 * Shows a fixed-size, non-modal dialog that refuses to close unless Unload has raised a flag. Both
 * ways out, closeEvent and reject, test that flag.
 */
#include "viewer/shell/qt/ProgressWindow.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>

#include "platform/qt/Units.h"

namespace viewer::qt {

ProgressWindow::ProgressWindow(QWidget* owner, int widthTwips, int heightTwips)
    : QDialog(owner,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint) {
    const double dpi = jxqt::ScreenDpi();
    setFixedSize(jxqt::TwipsToPixels(widthTwips, dpi), jxqt::TwipsToPixels(heightTwips, dpi));
    setModal(false);
}

void ProgressWindow::Unload() {
    // close() calls closeEvent before it returns, so the flag needs to be up for this one call
    // only.
    unloading_ = true;
    close();
    unloading_ = false;
}

void ProgressWindow::closeEvent(QCloseEvent* event) {
    if (unloading_)
        QDialog::closeEvent(event);
    else
        event->ignore();
}

void ProgressWindow::reject() {
    // QDialog's closeEvent hides a visible dialog through reject(), so this must also let go
    // during Unload.
    if (unloading_) QDialog::reject();  // Esc is the user's close too
}

void CentreOnScreen(QWidget& window) {
    const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect area = screen->geometry();
    window.move(area.left() + (area.width() - window.width()) / 2,
                area.top() + (area.height() - window.height()) / 2);
}

void CentreOver(QWidget& window, const QWidget& over) {
    const QRect frame = over.frameGeometry();
    // A frame at 100, 800 wide, puts a 300 wide window at 250 + 100 = 350.
    window.move((frame.width() - window.width()) / 2 + frame.left(),
                (frame.height() - window.height()) / 2 + frame.top());
}

}  // namespace viewer::qt
