#pragma once
// Installs the merge window as the program's window mode.
namespace jxmerge::qt {

void InstallMergeWindowLayer();
// The window mode's steps: the main window made and registered, a new merge, then the event loop
// until the window closes; the exit status.
int RunMergeWindow();

}  // namespace jxmerge::qt
