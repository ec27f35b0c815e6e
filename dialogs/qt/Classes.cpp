/*
 * Ties four program identifiers to factories that make a new object on each run, so this
 * registration has to come before code creates one of these classes by its identifier.
 */
#include "dialogs/qt/Classes.h"

#include "dialogs/RecentFiles.h"
#include "dialogs/qt/InputDialog.h"
#include "dialogs/qt/OpenDialog.h"
#include "platform/com/ClassFactory.h"

namespace jxdlg::qt {

void RegisterJxDlgClasses() {
    com::RegisterClass("JxDlg.OpenDialog", [] { return std::make_shared<OpenDialog>(); });
    com::RegisterClass("JxDlg.RecentFiles", [] { return std::make_shared<RecentFiles>(); });
    com::RegisterClass("JxDlg.InputDialog", [] { return std::make_shared<InputDialog>(); });
    com::RegisterClass("JxDlg.RecentFilters", [] { return std::make_shared<RecentFilters>(); });
}

}  // namespace jxdlg::qt
