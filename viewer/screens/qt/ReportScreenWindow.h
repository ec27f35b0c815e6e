#pragma once
// The Report screen's procedure on the main window: the window is disabled while the report is
// built and usable again however the build ends.
namespace viewer {
class ReportTarget;
}  // namespace viewer

namespace viewer::qt {

class frmMain;
class ScreenSet;

void ConnectReportScreen(ScreenSet& screens);
void InitReportOn(frmMain& window, ReportTarget& report);

}  // namespace viewer::qt
