/*
 * Builds a fixed-size modal dialog filled by one statistics list and runs it centred on the main
 * window. The list works on the repository's own StatProps object, so the dialog passes no result
 * back; the list's UnloadControl event ends it.
 */
#include "viewer/screens/qt/frmStats.h"

#include <cmath>

#include "charts/statlist/qt/StatList.h"
#include "platform/qt/RunModal.h"
#include "platform/qt/Units.h"
#include "repository/JxRepository.h"
#include "viewer/shell/ViewerState.h"
#include "viewer/shell/qt/frmMain.h"

namespace viewer::qt {
namespace {

constexpr const char* kCaption = "Choose Statistics";
constexpr double kWidthTwips = 8385;
constexpr double kHeightTwips = 4920;
constexpr double kListWidthTwips = 8295;
constexpr double kListHeightTwips = 4935;

}  // namespace

// The viewer must already hold a repository, because its StatProps are read here.
frmStats::frmStats(frmMain& owner, const ViewerState& viewer)
    : QDialog(&owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName("frmStats");
    setWindowTitle(kCaption);
    setModal(true);
    const double dpiX = owner.logicalDpiX(), dpiY = owner.logicalDpiY();
    setFixedSize(jxqt::TwipsToPixels(kWidthTwips, dpiX), jxqt::TwipsToPixels(kHeightTwips, dpiY));
    StatList1_ = new jxcharts::qt::StatList(this);
    StatList1_->setObjectName("StatList1");
    StatList1_->setGeometry(0, 0, jxqt::TwipsToPixels(kListWidthTwips, dpiX),
                            jxqt::TwipsToPixels(kListHeightTwips, dpiY));
    const QRect main = owner.frameGeometry();
    // Centres on the outer frame: a main window at 100, 1000 wide, puts a 559 pixel dialog at 320.
    move(main.left() + (main.width() - width()) / 2, main.top() + (main.height() - height()) / 2);
    StatList1_->setStatProps(viewer.repository->StatProps());
    // Every unload ends in accept, so the dialog's result code doesn't tell OK from Cancel.
    StatList1_->UnloadControl.Connect([this] { accept(); });
}

void ShowStatsChooser(frmMain& owner, const ViewerState& viewer) {
    frmStats chooser(owner, viewer);
    jxqt::RunModal(chooser);
}

}  // namespace viewer::qt
