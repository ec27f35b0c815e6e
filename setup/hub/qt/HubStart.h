#pragma once
// The hub's start-up: the last folder, the login, then the main window at its saved placement.
#include <memory>
#include <string>

#include "setup/hub/HubState.h"

namespace jxsetup::qt {

class frmJXSetup;

// The shown main window, or nothing when the program ends at once; `status` is then its exit
// status (non-zero for a broken installation).
std::unique_ptr<frmJXSetup> Main(HubState& state, const std::string& programFolder, int& status);

}  // namespace jxsetup::qt
