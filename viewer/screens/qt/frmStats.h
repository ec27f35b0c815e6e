#pragma once
// "Choose Statistics": the statistics chooser over the repository's own statistic definitions,
// centred on the main window; it closes when its list says so (OK or Cancel).
#include <QDialog>

namespace jxcharts::qt {
class StatList;
}

namespace viewer {
struct ViewerState;
}  // namespace viewer

namespace viewer::qt {

class frmMain;

class frmStats : public QDialog {
public:
    frmStats(frmMain& owner, const ViewerState& viewer);
    jxcharts::qt::StatList& StatList1() { return *StatList1_; }

private:
    jxcharts::qt::StatList* StatList1_ = nullptr;
};

// Shows the chooser modally.
void ShowStatsChooser(frmMain& owner, const ViewerState& viewer);

}  // namespace viewer::qt
