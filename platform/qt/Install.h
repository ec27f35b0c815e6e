#pragma once
// What a program with windows calls once, after creating its QApplication.

namespace jxqt {

// The ui hooks with real dialogs where there is a display (QtDialogs.h), DoEvents on the Qt event
// loop, and timers on QTimer (QtEventLoop.h).
void InstallWindowLayer();

}  // namespace jxqt
