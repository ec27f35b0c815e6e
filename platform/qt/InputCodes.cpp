/*
 * Translates between Qt's key numbers and the platform's key codes, and packs modifiers and mouse
 * buttons into bit sums. Letters, digits and F1 to F12 are computed; the other keys go through one
 * table that is searched in both directions.
 */
#include "platform/qt/InputCodes.h"

namespace jxqt {

namespace {

struct Pair {
    int qt;
    int code;
};
// Return and Enter share code 13. QtKeyOf takes the first match, so 13 gives back Key_Return as
// long as that entry stands before Key_Enter.
constexpr Pair kKeys[] = {
    {Qt::Key_Backspace, 8}, {Qt::Key_Tab, 9},      {Qt::Key_Return, 13},   {Qt::Key_Enter, 13},
    {Qt::Key_Shift, 16},    {Qt::Key_Control, 17}, {Qt::Key_Alt, 18},      {Qt::Key_Escape, 27},
    {Qt::Key_Space, 32},    {Qt::Key_PageUp, 33},  {Qt::Key_PageDown, 34}, {Qt::Key_End, 35},
    {Qt::Key_Home, 36},     {Qt::Key_Left, 37},    {Qt::Key_Up, 38},       {Qt::Key_Right, 39},
    {Qt::Key_Down, 40},     {Qt::Key_Insert, 45},  {Qt::Key_Delete, 46},
};

}  // namespace

int KeyCodeOf(int qtKey) {
    // Qt numbers these keys by their capital letter or digit, so the value already is the key
    // code.
    if ((qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9))
        return qtKey;
    // F5 gives 112 + 4 = 116.
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12) return 112 + (qtKey - Qt::Key_F1);
    for (const Pair& pair : kKeys)
        if (pair.qt == qtKey) return pair.code;
    return 0;
}

int QtKeyOf(int keyCode) {
    if ((keyCode >= 'A' && keyCode <= 'Z') || (keyCode >= '0' && keyCode <= '9')) return keyCode;
    if (keyCode >= 112 && keyCode <= 123) return Qt::Key_F1 + (keyCode - 112);
    for (const Pair& pair : kKeys)
        if (pair.code == keyCode) return pair.qt;
    return 0;
}

int ShiftOf(Qt::KeyboardModifiers modifiers) {
    return (modifiers & Qt::ShiftModifier ? 1 : 0) | (modifiers & Qt::ControlModifier ? 2 : 0) |
           (modifiers & Qt::AltModifier ? 4 : 0);
}

int ButtonOf(Qt::MouseButtons buttons) {
    return (buttons & Qt::LeftButton ? 1 : 0) | (buttons & Qt::RightButton ? 2 : 0) |
           (buttons & Qt::MiddleButton ? 4 : 0);
}

}  // namespace jxqt
