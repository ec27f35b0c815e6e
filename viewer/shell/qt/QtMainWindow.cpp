/*
 * Places the main window by its outer frame while it is hidden, then shows it and corrects the
 * frame if needed. It also holds a shared reference to the application object.
 */
#include "viewer/shell/qt/QtMainWindow.h"

#include "platform/qt/Units.h"
#include "platform/qt/WindowPlacement.h"

namespace viewer::qt {

QtMainWindow::QtMainWindow(QWidget* parent) : QMainWindow(parent) {}

void QtMainWindow::setApplicationObject(std::shared_ptr<Application> application) {
    application_ = std::move(application);
}

double QtMainWindow::TwipsPerPixelX() const {
    // 15 at 96 dots per inch, 10 at 144.
    return jxqt::kTwipsPerInch / logicalDpiX();
}

double QtMainWindow::TwipsPerPixelY() const {
    return jxqt::kTwipsPerInch / logicalDpiY();
}

void QtMainWindow::PlaceHidden(int left, int top, int width, int height) {
    hide();
    // Kept for Show, which compares the real frame with it.
    placed_ = QRect(left, top, width, height);
    jxqt::SetFrameRect(*this, placed_);
}

void QtMainWindow::Show() {
    show();
    // Some window managers give the frame its size only when the window first shows.
    if (!placed_.isNull() && jxqt::NormalFrameRect(*this) != placed_) jxqt::SetFrameRect(*this, placed_);
}

bool QtMainWindow::IsNormal() const {
    return !isMinimized() && !isMaximized() && !isFullScreen();
}

void QtMainWindow::Maximize() {
    showMaximized();
}

void QtMainWindow::setEnabled(bool enabled) {
    // The qualified name is needed: a plain setEnabled would call this override again without end.
    QMainWindow::setEnabled(enabled);
}

}  // namespace viewer::qt
