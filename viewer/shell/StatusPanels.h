/*
 * Describes the status bar as a constant table with one row per panel, which code building the bar
 * can walk from left to right.
 */
#pragma once
// The main window's status-bar panels in order, sizes in twips.
#include <array>

namespace viewer {

enum class PanelSize { spring, contents, fixed };
enum class PanelAlignment { left, centre };

struct StatusPanel {
    // Empty for the application name, date and time panels, so those three cannot be told apart by
    // key, only by position.
    const char* key;
    const char* tooltip;
    PanelSize size;
    int minimumTwips;
    PanelAlignment alignment;
    bool shownAtStart;
};

// Rows are filled by member order. A row too many does not compile, but a missing one leaves a
// zeroed panel with null texts at the end.
inline constexpr std::array<StatusPanel, 7> kStatusPanels = {{
    {"", "Current Open Application Name", PanelSize::spring, 1440, PanelAlignment::left, true},
    {"RecordInfo", "Current Record Information", PanelSize::contents, 1440, PanelAlignment::centre, true},
    {"Method", "Current Limit Method", PanelSize::contents, 1440, PanelAlignment::centre, true},
    {"Zoom", "Zoomed", PanelSize::fixed, 240, PanelAlignment::left, false},
    {"Filter", "Filtered", PanelSize::fixed, 1440, PanelAlignment::left, false},
    {"", "Current System Date", PanelSize::contents, 120, PanelAlignment::centre, true},
    {"", "Current System Time", PanelSize::contents, 120, PanelAlignment::centre, true},
}};

// The first panel's designed width.
inline constexpr int kApplicationPanelTwips = 5865;

}  // namespace viewer
