#include "viewer/shell/qt/QtMainWindow.h"

#include "platform/qt/Units.h"

namespace viewer {

QtMainWindow::QtMainWindow(QWidget* parent) : QMainWindow(parent) {}

void QtMainWindow::setApplicationObject(std::shared_ptr<Application> application) {
    application_ = std::move(application);
}

double QtMainWindow::TwipsPerPixelX() const {
    return jxqt::kTwipsPerInch / logicalDpiX();
}

double QtMainWindow::TwipsPerPixelY() const {
    return jxqt::kTwipsPerInch / logicalDpiY();
}

void QtMainWindow::PlaceHidden(int left, int top, int width, int height) {
    hide();
    move(left, top);
    resize(width, height);
}

void QtMainWindow::Show() {
    show();
}

bool QtMainWindow::IsNormal() const {
    return !isMinimized() && !isMaximized() && !isFullScreen();
}

void QtMainWindow::Maximize() {
    showMaximized();
}

void QtMainWindow::setEnabled(bool enabled) {
    QMainWindow::setEnabled(enabled);
}

}  // namespace viewer
