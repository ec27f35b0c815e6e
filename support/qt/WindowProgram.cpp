#include "support/qt/WindowProgram.h"

#include <QApplication>
#include <QDialog>

#include "platform/qt/QtDialogs.h"

namespace support::qt {

int ShowUntilClosed(QApplication& app, QWidget& window) {
    window.show();
    // A dialog closed by Enter or Escape is only hidden: its end is the program's end.
    if (auto* dialog = qobject_cast<QDialog*>(&window))
        QObject::connect(dialog, &QDialog::finished, &app, &QApplication::quit);
    return jxqt::RunUntilClosed(window);
}

}  // namespace support::qt
