#pragma once
// The selection engine's windows: the run-time prompt, the progress window, the view wizard and
// its dialogs, placed as the system lays them out in twips. InstallSelectWindows plugs them into
// the engine's hooks.
class QDialog;

namespace jxselect::qt {

void InstallSelectWindows();

// The prompt window of the last ShowDialog while it is open (tests drive it through RunModal's
// driver); null otherwise.
QDialog* OpenPromptWindow();

}  // namespace jxselect::qt
