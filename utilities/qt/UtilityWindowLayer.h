#pragma once
// Installs the utility windows into the core's window hooks and the progress window; the program
// ends when the last of them is unloaded.
class QWidget;

namespace jxutil {
enum class UtilityWindow;
}  // namespace jxutil

namespace jxutil::qt {

class frmJXutil;

void InstallUtilityWindowLayer();
// True while any utility window is loaded, shown or hidden.
bool AnyUtilityWindowLoaded();
// The loaded menu, or nullptr.
frmJXutil* LoadedMenu();
// The loaded window, or nullptr.
QWidget* LoadedWindow(UtilityWindow window);

}  // namespace jxutil::qt
