#pragma once
// Qt's keys, modifiers and buttons as the control's events report them: key codes of the
// platform's keyboard, shift state 1 Shift + 2 Ctrl + 4 Alt, buttons 1 left + 2 right + 4 middle.
#include <Qt>

namespace jxgrid {

int KeyCodeOf(int qtKey);
// The Qt key of a key code; 0 for a code without one.
int QtKeyOf(int keyCode);
int ShiftOf(Qt::KeyboardModifiers modifiers);
int ButtonOf(Qt::MouseButtons buttons);

}  // namespace jxgrid
