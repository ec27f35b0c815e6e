#pragma once
// The editor's start: paths fixed, window placed and shown, then the mode of the command line.
#include <memory>
#include <string>

namespace jxglobal::qt {

class frmGlobalSettings;

// The shown main window, or nothing when the program is to end (an unknown mode, a cancelled
// login, a users table that cannot be read).
std::unique_ptr<frmGlobalSettings> StartGlobalSettings(const std::string& commandLine);

}  // namespace jxglobal::qt
