/*
 * Registers the Qt dialogs, the Qt event loop and the application's beep as hooks.
 */
#include "platform/qt/Install.h"

#include <QApplication>

#include "platform/qt/QtDialogs.h"
#include "platform/qt/QtEventLoop.h"
#include "platform/ui/Beep.h"

namespace jxqt {

void InstallWindowLayer() {
    InstallQtDialogs();
    InstallQtEventLoop();
    ui::InstallBeep([] { QApplication::beep(); });
}

}  // namespace jxqt
