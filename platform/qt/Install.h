#pragma once
// What a program with windows calls once, after creating its QApplication.

namespace jxqt {

// The ui hooks with real dialogs where there is a display (QtDialogs.h), DoEvents on the Qt event
// loop, timers on QTimer (QtEventLoop.h) and the desktop's beep.
void InstallWindowLayer();

}  // namespace jxqt
