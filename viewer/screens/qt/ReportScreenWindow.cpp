// The Report screen on the window's report control.
#include "viewer/screens/qt/ReportScreenWindow.h"

#include "controls/report/qt/JXreportControl.h"
#include "viewer/screens/ReportScreen.h"
#include "viewer/screens/qt/ScreenSet.h"
#include "viewer/shell/qt/frmMain.h"

namespace viewer::qt {
namespace {

// Lets InitReport work against the ReportTarget interface without knowing the Qt control. It holds
// only a reference, so the control must outlive it; ConnectReportScreen makes one on the stack for
// each call.
class ReportControlTarget : public ReportTarget {
public:
    explicit ReportControlTarget(jxreport::qt::JXreportControl& control) : control_(control) {}
    void ShowReport(jxrep::JxRepository& JXrep, jxselect::JXselect& JXselect) override {
        control_.ShowReport(JXrep, JXselect);
    }
    void ShowComparisonReport(jxrep::JxRepository& JXrep, jxselect::JXselect& JXselect, int32_t PrimaryField,
                              int32_t PrimarySelection, int32_t SecondaryField,
                              int32_t SecondarySelection) override {
        control_.ShowComparisonReport(JXrep, JXselect, PrimaryField, PrimarySelection, SecondaryField,
                                      SecondarySelection);
    }
    void ShowSummaryReport(jxrep::JxRepository& JXrep, jxselect::JXselect& JXselect) override {
        control_.ShowSummaryReport(JXrep, JXselect);
    }
    void ShowRelationshipReport(jxrep::JxRepository& JXrep, jxselect::JXselect& JXselect) override {
        control_.ShowRelationshipReport(JXrep, JXselect);
    }

private:
    jxreport::qt::JXreportControl& control_;
};

}  // namespace

// The control is looked up by name at each call, and if it is missing or of another type the call
// does nothing. The lambda refers to `screens`, which must outlive the entry point.
void ConnectReportScreen(ScreenSet& screens) {
    screens.Frame().screens.InitReport = [&screens] {
        auto* control = dynamic_cast<jxreport::qt::JXreportControl*>(screens.Control("JXreportControl1"));
        if (!control) return;
        ReportControlTarget target(*control);
        InitReportOn(screens.Window(), target);
    };
}

void InitReportOn(frmMain& window, ReportTarget& report) {
    window.setEnabled(false);
    try {
        InitReport(window.Frame(), report);
    } catch (...) {
        // The rethrow skips the closing calls at the end of the function, so they are repeated
        // here. The error goes on to the caller, and no message is shown at this level.
        window.setEnabled(true);
        window.Sync();
        throw;
    }
    window.setEnabled(true);
    window.Sync();
}

}  // namespace viewer::qt
