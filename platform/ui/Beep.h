#pragma once
// The standard beep as a replaceable hook: the window layer sounds it, headless calls are counted
// so that tests can see a beep was given.
#include <functional>

namespace ui {

void Beep();
// The window layer's beep; an empty function goes back to counting only.
void InstallBeep(std::function<void()> beep);

namespace headless {
// Beeps given since the last reset (with or without an installed hook).
int Beeps();
void ResetBeeps();
}  // namespace headless

}  // namespace ui
