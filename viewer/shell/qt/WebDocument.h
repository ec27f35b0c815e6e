#pragma once
// File > Display as Web Document: the current screen filled into the page template and opened as a
// single-file web archive.
#include <string>

namespace viewer::qt {

class frmMain;

// Nothing on the Add screen.
void ShowWebDocument(frmMain& window);
// The log sheet as an HTML table as wide as the window's grid.
std::string GetLogSheetHtml(frmMain& window);

}  // namespace viewer::qt
