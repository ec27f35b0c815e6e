#pragma once
// The start every program with windows goes through: "--help" and "--version" are answered
// without a display, the offscreen platform is chosen when no display is named, the command
// line's paths are made absolute against the start folder, and whatever escapes the body ends the
// program with a message and status 1.
#include <functional>

#include "platform/ui/ProgramStart.h"

namespace jxqt {

// The body gets the command line with absolute paths, in the form QApplication takes.
using WindowProgramBody = std::function<int(int& argc, char** argv)>;

int StartWindowProgram(const ui::ProgramCommandLine& program, int argc, char** argv,
                       const WindowProgramBody& body);

// Whether a display or a Qt platform was named when the program started (DISPLAY, WAYLAND_DISPLAY,
// QT_QPA_PLATFORM); without any, or with a local display whose socket is missing, the start chose
// the offscreen platform.
bool DisplayNamedAtStart();

// Chooses the offscreen platform when neither a reachable display nor a Qt platform is named; true
// when it did.
bool ChooseHeadlessPlatform();

}  // namespace jxqt
