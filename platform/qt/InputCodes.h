#pragma once
// Qt's keys, modifiers and buttons as the controls' events report them: key codes of the
// platform's keyboard, shift state 1 Shift + 2 Ctrl + 4 Alt, buttons 1 left + 2 right + 4 middle.
#include <Qt>

namespace jxqt {

// The key code of a Qt key (letters and digits as their capitals, arrows 37..40, ...); 0 for a
// key it has none for.
int KeyCodeOf(int qtKey);
// The Qt key of a key code; 0 for a code without one.
int QtKeyOf(int keyCode);
int ShiftOf(Qt::KeyboardModifiers modifiers);
int ButtonOf(Qt::MouseButtons buttons);

}  // namespace jxqt
