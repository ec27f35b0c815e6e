#pragma once
// The open-application dialog as the viewer offers it.
#include <string>

namespace viewer {

struct ViewerState;

// Offers the dialog in defaultFolder, listing the directory list `fileName` names (or "");
// answers the chosen file, "" after a cancel. The dialog's folder becomes defaultFolder and
// its access flags accessFlags.
std::string ShowOpenDialog(ViewerState& viewer, const std::string& fileName);

}  // namespace viewer
