/*
 * Settles a windowed program's surroundings, then runs its body. Inside the guard a help or
 * version request returns its status first; otherwise the command line is prepared, the platform
 * chosen and the wait notice installed before the body starts. One process-wide flag keeps the
 * outcome of the platform choice.
 */
#include "platform/qt/ProgramStart.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>

#include "platform/qt/WaitNoticeWindow.h"
#include "platform/ui/GuardedMain.h"

namespace jxqt {
namespace {

constexpr const char* kPlatformVariable = "QT_QPA_PLATFORM";
constexpr const char* kHeadlessPlatform = "offscreen";

bool Named(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value;
}

bool displayNamed = false;

// A local display ":n[.s]" whose socket is missing: Qt would end the program trying to reach it.
bool LocalDisplayMissing() {
    if (!Named("DISPLAY")) return false;
    const std::string display = std::getenv("DISPLAY");
    if (display.front() != ':') return false;
    // ":0.1" gives "0"; ":10" has no dot, so the length is huge and substr stops at the end: "10".
    const std::string number = display.substr(1, display.find('.') - 1);
    return !std::filesystem::exists("/tmp/.X11-unix/X" + number);
}

}  // namespace

bool ChooseHeadlessPlatform() {
    if (Named(kPlatformVariable) || Named("WAYLAND_DISPLAY")) return false;
    if (Named("DISPLAY") && !LocalDisplayMissing()) return false;
    // Overwrites, because a variable that is set but empty counts as unnamed.
    setenv(kPlatformVariable, kHeadlessPlatform, 1);
    return true;
}

bool DisplayNamedAtStart() {
    return displayNamed;
}

int StartWindowProgram(const ui::ProgramCommandLine& program, int argc, char** argv,
                       const WindowProgramBody& body) {
    return ui::GuardedMain(program.name, [&] {
        const ui::Arguments given(argv + std::min(argc, 1), argv + argc);
        if (const auto answered = ui::AnswerHelpOrVersion(program, given, std::cout)) return *answered;
        ui::StartedCommandLine line(program, argc, argv);
        // Has to precede the body: Qt reads the variable when the application object is built.
        displayNamed = !ChooseHeadlessPlatform();
        InstallWaitNoticeWindow();
        return body(line.argc(), line.argv());
    });
}

}  // namespace jxqt
