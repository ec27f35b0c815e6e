#pragma once
// The one argument the setup hub starts the editor with, and the window's placement values that
// the editor shares with the application editor and the setup hub.
#include <string_view>

namespace jxglobal {

enum class Mode { None, Rules, Security, Units };

// "@RULES", "@SECURITY" or "@UNITS" in any case, compared whole; anything else is None.
Mode ModeFromCommandLine(std::string_view commandLine);

inline constexpr std::string_view kWindowKey =
    "HKEY_LOCAL_MACHINE\\SOFTWARE\\Tarvenic\\Products\\JXSetup\\Window";

// Twips; state 0 normal, 2 maximised.
struct WindowInfo {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    int state = 0;
    bool keyFound = false;
};

// Each value the decimal text of a 16-bit integer up to its first NUL; missing or no digits is 0.
WindowInfo ReadRegWindowInfo();
// Creates the key when missing; a store that cannot be written is left alone, silently.
void WriteRegWindowInfo(const WindowInfo& info);

}  // namespace jxglobal
