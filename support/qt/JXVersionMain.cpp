// JXVersion: which versions of the suite's files this machine has, against the product file.
#include <QApplication>

#include "platform/fs/Folders.h"
#include "platform/qt/Install.h"
#include "platform/qt/ProgramStart.h"
#include "platform/qt/WindowProgress.h"
#include "support/qt/WindowProgram.h"
#include "support/qt/frmJXPacifier.h"
#include "support/qt/frmVersions.h"
#include "tool/Registration.h"

static int Run(int& argc, char** argv) {
    QApplication app(argc, argv);
    jxqt::InstallWindowLayer();
    jxtool::RegisterClasses();
    // Comes before the listing is loaded, so that progress reported while the product file is read
    // already has a window to appear in.
    jxqt::InstallWindowProgress([] { return std::make_unique<support::qt::frmJXPacifier>(); });
    const support::ProductFile product =
        support::LoadVersionListing(support::ShippedProductFile(support::RunningProgramFolder()));
    // The listing must be complete at this point: the constructor fills the grid from it at once
    // and does not wait for the window to be shown.
    support::qt::frmVersions window(product, {files::ProgramDirectory(), support::ReadReportPeople()});
    return support::qt::ShowUntilClosed(app, window);
}

int main(int argc, char** argv) {
    return jxqt::StartWindowProgram({"JXVersion", "", {}}, argc, argv, Run);
}
