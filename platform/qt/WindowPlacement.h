#pragma once
// A window's place, size and state kept in the settings store, so every window of the system opens
// where the user left it. Values are decimal texts in twips: "Left", "Top", "Width", "Height" and
// a state value (0 normal, 1 minimised, 2 maximised), "WindowState" unless the caller names another;
// the store's side, for windows without Qt too, is platform/registry/WindowPlacement.h.
#include <QRect>
#include <QSize>
#include <string_view>

class QWidget;

namespace jxqt {

enum WindowStates : int { vbNormal = 0, vbMinimized = 1, vbMaximized = 2 };

struct WindowPlacement {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    int windowState = vbNormal;
};

// The values under `keyPath`; each one that is missing or not a whole number keeps the value of
// `defaults`. Never fails: an unreadable store gives the defaults.
WindowPlacement ReadWindowPlacement(std::string_view keyPath, WindowPlacement defaults = {},
                                    std::string_view stateName = "WindowState");
// Creates the key when missing; writes "Height", "Left", "Top", "Width" and the state, each clamped to
// the 16-bit range the values are kept in. A store that cannot be written is left as it was, silently.
void WriteWindowPlacement(std::string_view keyPath, const WindowPlacement& placement,
                          std::string_view stateName = "WindowState");

// The window's normal rectangle (the one it has when neither minimised nor maximised) in twips,
// and its current state.
WindowPlacement PlacementOf(const QWidget& window);

// The window's normal rectangle with its frame, in pixels: the outer rectangle the system keeps
// and places, whatever the window's state.
QRect NormalFrameRect(const QWidget& window);
// Moves and sizes a top-level window so that its frame covers `frame` (pixels). The frame's
// margins are the platform's for the window's native window, made here when it has none yet.
void SetFrameRect(QWidget& window, const QRect& frame);

struct PlacementRules {
    QSize minimumTwips;    // the window can't be made smaller than this
    bool centred = false;  // ignore the stored left and top and centre on the screen
};

// Sizes and places a top-level window from a placement: at least the minimum size, at most the
// screen's available area, inside the screen. A stored minimised state opens as normal; maximised
// stays maximised, keeping the normal size for restoring. The window is not shown.
void ApplyPlacement(QWidget& window, const WindowPlacement& placement, const PlacementRules& rules);

}  // namespace jxqt
