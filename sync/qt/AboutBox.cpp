/*
 * Builds the About box on the heap and hands back a pointer that is valid only until the user
 * closes it.
 */
#include "sync/qt/AboutBox.h"

#include "sync/SyncState.h"

namespace jxsync::qt {

jxdlg::qt::frmAbout* ShowAbout(QWidget* owner) {
    auto* about =
        new jxdlg::qt::frmAbout(owner, QString::fromLatin1(jxsync::kProgramTitle), kAboutTitlePoints);
    about->setAttribute(Qt::WA_DeleteOnClose);
    about->setWindowModality(Qt::ApplicationModal);
    about->show();
    return about;
}

}  // namespace jxsync::qt
