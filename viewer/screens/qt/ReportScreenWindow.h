#pragma once
// The Report screen's procedure on the main window: the window is disabled while the report is
// built and usable again however the build ends.
namespace viewer {

class frmMain;
class ReportTarget;
class ScreenSet;

void ConnectReportScreen(ScreenSet& screens);
void InitReportOn(frmMain& window, ReportTarget& report);

}  // namespace viewer
