#pragma once
// Real dialogs behind the ui hooks, for programs that have a display.
#include <string>

namespace jxqt {

// True when windows can be shown to a person: a QGuiApplication exists and its platform is not
// the offscreen or minimal one.
bool HasDisplay();

// Installs message, input, file, colour and font dialogs and DoEvents on the Qt event loop.
// Without a display only DoEvents is installed: questions keep their headless answers, so a
// program started unattended never waits.
void InstallQtDialogs();

// "Templates (*.jxt)|*.jxt|All (*.*)|*.*" -> "Templates (*.jxt);;All (*.*)".
// A description that doesn't show its pattern gets it appended in brackets.
std::string ToQtFilter(const std::string& filter);

}  // namespace jxqt
