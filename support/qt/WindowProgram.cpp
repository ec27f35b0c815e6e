#include "support/qt/WindowProgram.h"

#include <QApplication>
#include <QDialog>

#include "platform/qt/QtDialogs.h"

namespace support::qt {

int ShowUntilClosed(QApplication& app, QWidget& window) {
    window.show();
    if (!jxqt::HasDisplay()) {
        window.close();
        return 0;
    }
    // A dialog closed by Enter or Escape is only hidden: its end is the program's end.
    if (auto* dialog = qobject_cast<QDialog*>(&window))
        QObject::connect(dialog, &QDialog::finished, &app, &QApplication::quit);
    return app.exec();
}

}  // namespace support::qt
