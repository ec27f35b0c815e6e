#pragma once
// File > Create Shortcut: a desktop entry or a launcher entry that starts the viewer on the open
// application and its current view (the viewer's own command line "file[view]").
#include <cstdint>
#include <functional>
#include <string>

namespace viewer {

struct ViewerState;

struct ApplicationShortcut {
    std::string program;
    std::string argument;
    std::string name;
};

// The argument is the file directly followed by "[view]"; the name the title and " [view]".
ApplicationShortcut ShortcutFor(const std::string& program, const std::string& filename,
                                const std::string& title, const std::string& view);
// The shortcut of the open application as the selection engine holds it.
ApplicationShortcut OpenApplicationShortcut(const ViewerState& viewer, const std::string& program);

// Makes a desktop entry: target, working folder, argument, name; false when it could not.
using DesktopShortcutMaker =
    std::function<bool(const std::string&, const std::string&, const std::string&, const std::string&)>;
void mnuShortCutOnDesktop_Click(const ViewerState& viewer, const std::string& program,
                                const DesktopShortcutMaker& make);
// The window state is the main window's now: 0 normal, 1 minimised, 2 maximised.
void mnuShortcutInJXLaunch_Click(const ViewerState& viewer, const std::string& program, int32_t windowState);

}  // namespace viewer
