#pragma once
// The viewer's options in the settings store, below the product key: fonts, display modes, refresh
// rate, date and time formats, colour scheme, main-window placement and the debug switch. Every
// value is a text; numbers are decimal, Booleans "True" or "False".
#include <cstdint>
#include <string>

#include "charts/host/StdFont.h"

namespace viewer {

struct ViewerState;

// "Font" (general) or "Font2" (add/edit).
void ReadFontOption(const std::string& name, jxcharts::StdFont& font);
void SaveFontOption(const std::string& name, const jxcharts::StdFont& font);

struct ScreenTwips {
    int32_t width = 0;
    int32_t height = 0;
};
// The stored placement in twips, fitted to a screen of that size.
void ReadWindowPlacement(const ScreenTwips& screen, int32_t& left, int32_t& top, int32_t& width,
                         int32_t& height, int32_t& state);
void SaveWindowPlacement(int32_t left, int32_t top, int32_t width, int32_t height, int32_t state);

// prioritizeDisplay and summaryDisplay.
void ReadDisplayOptions(ViewerState& viewer);
void SaveDisplayOptions(const ViewerState& viewer);
// refreshRate.
void ReadRefreshRate(ViewerState& viewer);
void SaveRefreshRate(const ViewerState& viewer);

// The stored text, "" when missing.
std::string ReadDateFormat();
std::string ReadTimeFormat();
// False when the key cannot be opened or the write fails.
bool SaveDateFormat(const std::string& text);
bool SaveTimeFormat(const std::string& text);
// Any other text value under the options key, "" when missing.
std::string ReadTextOption(const std::string& name);

bool ReadClassicColor();
// Writes classicColor.
bool SaveClassicColor(const ViewerState& viewer);

// Whether the value "Debug" exists under the product's key, whatever it holds.
bool ReadDebugFlag(const std::string& product);

}  // namespace viewer
