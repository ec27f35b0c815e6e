/*
 * Keeps one process-wide set of hooks, which installing replaces whole and callers read by
 * reference.
 */
#include "viewer/shell/WindowHooks.h"

namespace viewer {
namespace {

WindowHooks& Installed() {
    static WindowHooks hooks;
    return hooks;
}

}  // namespace

void InstallWindowHooks(WindowHooks hooks) {
    Installed() = std::move(hooks);
}

const WindowHooks& InstalledWindowHooks() {
    return Installed();
}

}  // namespace viewer
