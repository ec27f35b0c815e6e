#pragma once
// How the support programs run their one window.
class QApplication;
class QWidget;

namespace support::qt {

// Shows the window and runs until it closes; the program's status. Without a display nobody could
// close it, so it closes at once, as its Exit would.
int ShowUntilClosed(QApplication& app, QWidget& window);

}  // namespace support::qt
