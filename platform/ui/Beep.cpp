/*
 * Counts a beep before calling the installed hook, so the count rises with or without one; all
 * functions share one state object, created on first use.
 */
#include "platform/ui/Beep.h"

namespace ui {
namespace {

struct BeepState {
    std::function<void()> hook;
    int count = 0;
};

BeepState& state() {
    static BeepState s;
    return s;
}

}  // namespace

void Beep() {
    ++state().count;
    if (state().hook) state().hook();
}

void InstallBeep(std::function<void()> beep) {
    state().hook = std::move(beep);
}

namespace headless {
int Beeps() {
    return state().count;
}
void ResetBeeps() {
    state().count = 0;
}
}  // namespace headless

}  // namespace ui
