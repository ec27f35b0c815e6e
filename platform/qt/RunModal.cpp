/*
 * Runs a dialog's own modal loop when there is a display and no test driver; otherwise shows it,
 * lets a driver work it and closes what is still open.
 */
#include "platform/qt/RunModal.h"

#include <QCoreApplication>
#include <QDialog>
#include <QPointer>
#include <cstdio>

#include "platform/qt/QtDialogs.h"

namespace jxqt {
namespace {

ModalDriver& Driver() {
    static ModalDriver driver;
    return driver;
}

}  // namespace

void SetModalDriverForTesting(ModalDriver driver) {
    Driver() = std::move(driver);
}

bool RunModal(QDialog& dialog) {
    if (HasDisplay() && !Driver()) {
        dialog.exec();
        return true;
    }
    // The driver may delete the dialog: the guard then turns null, which counts as answered, and
    // close() is not called on a dead object.
    QPointer<QDialog> guard(&dialog);
    dialog.setModal(true);
    dialog.show();
    QCoreApplication::processEvents();
    if (Driver()) {
        Driver()(dialog);
    } else {
        std::fprintf(stderr, "[Window] %s: closed, no display\n",
                     dialog.windowTitle().toLocal8Bit().constData());
    }
    const bool answered = !guard || !guard->isVisible();
    if (!answered) guard->close();
    return answered;
}

}  // namespace jxqt
