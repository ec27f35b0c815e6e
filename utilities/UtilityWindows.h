#pragma once
// The windows of the data utilities as the core sees them: the menu and the three wizards. The
// window library installs them; without it showing does nothing and no window is visible.
#include <functional>

namespace jxutil {

enum class UtilityWindow { Menu, Export, Move, Reorg };

struct UtilityWindowHooks {
    std::function<void(UtilityWindow)> show;  // loads the window when needed; does not block
    std::function<void(UtilityWindow)> hide;
    std::function<void(UtilityWindow)> unload;
    std::function<bool(UtilityWindow)> visible;
};

// Empty hooks restore the windows that do nothing.
void InstallUtilityWindows(UtilityWindowHooks hooks);

void ShowWindow(UtilityWindow window);
void HideWindow(UtilityWindow window);
void UnloadWindow(UtilityWindow window);
bool WindowVisible(UtilityWindow window);

}  // namespace jxutil
