#pragma once
// The ways the sync tool ends: its Exit commands and the handheld installer's start.
#include <string_view>

namespace jxsync {

inline constexpr std::string_view kInstallerFileName = "PocketJxSetup.exe";

// Closes the windows and ends the use of the device.
void ShutDown();
// Starts the installer from the program folder through the shell (never a command shell), whatever it
// answers, and shuts down.
void InstallPocketJX();

}  // namespace jxsync
