#pragma once
// The progress window of reorganise and move. The window library installs the real one; without
// it the window shows nothing.
#include <functional>
#include <memory>

#include "select/ProgressWindow.h"

namespace jxutil {

// Shows a new window without blocking; destroying it unloads it.
std::unique_ptr<jxselect::ProgressWindow> ShowUtilityProgress();
// Empty restores the window that shows nothing.
void SetUtilityProgressFactory(std::function<std::unique_ptr<jxselect::ProgressWindow>()> factory);

}  // namespace jxutil
