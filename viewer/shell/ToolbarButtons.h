#pragma once
// The main window's toolbar: its buttons in order and the entries of their menus.
#include <array>

namespace viewer {

enum class ButtonStyle { plain, dropDown, check };

struct ToolbarButton {
    const char* key;
    const char* caption;
    // "" for none.
    const char* tooltip;
    ButtonStyle style;
};

inline constexpr std::array<ToolbarButton, 10> kToolbarButtons = {{
    {"Open", "Open", "Open Jexline Application", ButtonStyle::plain},
    {"Views", "Views", "Select Views", ButtonStyle::dropDown},
    {"Filter", "Filter", "", ButtonStyle::plain},
    {"Zoom", "Zoom", "", ButtonStyle::dropDown},
    {"Refresh", "Refresh", "Refresh Current View", ButtonStyle::plain},
    {"Print", "Print", "Print Current Screen", ButtonStyle::plain},
    {"vInfo", "Var Info", "View Current Variable Information", ButtonStyle::plain},
    {"qInfo", "Var Help", "View Current Variable Help", ButtonStyle::plain},
    {"Range", "Range On", "Show / Hide Range Chart", ButtonStyle::check},
    {"Help", "Help", "Jexline Help", ButtonStyle::dropDown},
}};

// The keys of the toolbar's image list; each button shows the image of its own key.
inline constexpr std::array<const char*, 17> kToolbarImages = {
    "Open",  "Zoom",  "Filter", "ReOpen", "Rules", "Views", "Help",    "Color",    "Method",
    "Print", "Range", "Chart",  "vInfo",  "qInfo", "Copy",  "Refresh", "RefreshOn"};

struct ButtonMenuEntry {
    const char* key;
    // "-" for a separator.
    const char* text;
};

inline constexpr std::array<ButtonMenuEntry, 2> kZoomMenu = {{{"ZoomIn", "In"}, {"ZoomOut", "Out"}}};
// The About entry's text is set when the window loads.
inline constexpr std::array<ButtonMenuEntry, 4> kHelpMenu = {
    {{"bmHelpContents", "Contents"}, {"bmHelpIndex", "Index"}, {"", "-"}, {"bmHelpAbout", ""}}};

// The caption, image and pressed state of the Range button for a range chart on or off.
struct RangeButtonLook {
    const char* caption;
    const char* image;
};
constexpr RangeButtonLook RangeButtonFor(bool on) {
    return on ? RangeButtonLook{"Range Off", "Chart"} : RangeButtonLook{"Range On", "Range"};
}

}  // namespace viewer
