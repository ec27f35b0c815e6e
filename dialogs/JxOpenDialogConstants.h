#pragma once
// The kind of files an open-application dialog serves.

namespace jxdlg {

enum JxOpenDialogConstants : int {
    JxDlg_Templates = 0,
    JxDlg_DataFiles = 1,
    JxDlg_PopupFiles = 2,
};

}  // namespace jxdlg
