#pragma once
// The library's classes as scripts and other libraries create them by program identifier.

namespace jxdlg::qt {

// "JxDlg.OpenDialog", "JxDlg.RecentFiles", "JxDlg.InputDialog", "JxDlg.RecentFilters".
void RegisterJxDlgClasses();

}  // namespace jxdlg::qt
