/*
 * Forwards window calls to one process-wide set of hooks, which is replaced as a whole.
 */
#include "utilities/UtilityWindows.h"

#include <utility>

namespace jxutil {
namespace {

UtilityWindowHooks& Hooks() {
    static UtilityWindowHooks hooks;
    return hooks;
}

}  // namespace

void InstallUtilityWindows(UtilityWindowHooks hooks) {
    Hooks() = std::move(hooks);
}

void ShowWindow(UtilityWindow window) {
    if (Hooks().show) Hooks().show(window);
}

void HideWindow(UtilityWindow window) {
    if (Hooks().hide) Hooks().hide(window);
}

void UnloadWindow(UtilityWindow window) {
    if (Hooks().unload) Hooks().unload(window);
}

// Calling an empty std::function throws, so the hook is tested first; without it the answer is
// false.
bool WindowVisible(UtilityWindow window) {
    return Hooks().visible && Hooks().visible(window);
}

}  // namespace jxutil
