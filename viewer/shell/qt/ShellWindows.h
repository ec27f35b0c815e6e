#pragma once
// Puts the viewer's windows behind the hooks its plain code calls (the open-application dialog,
// closing the progress window).
namespace viewer::qt {

void InstallShellWindows();

}  // namespace viewer::qt
