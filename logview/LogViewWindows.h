#pragma once
// The audit-trail viewer's windows as its core sees them. The window layer installs them; without
// it nothing is shown, placements are only kept and Display returns as soon as its grid is built.
#include <functional>
#include <string>

#include "logview/AuditGrid.h"

namespace jxlogview {

// Twips.
struct WindowPlacement {
    int left = 0, top = 0, width = 0, height = 0;
};

// What the window shows once Display has built it: the grid, its caption, the cell to select
// (column 0: none) and the placement when one was set since the window was last closed.
struct AuditWindowContent {
    const AuditGrid* grid = nullptr;
    std::string caption;
    int selectedRow = 0;
    int selectedColumn = 0;
    bool placed = false;
    WindowPlacement placement;
    int userIdColumn = 0;
    int autoNumberColumn = 0;
};

struct LogViewWindows {
    // Shows the window modally; returns when the user closed it.
    std::function<void(const AuditWindowContent&)> showModal;
    // The screen's width and height in twips.
    std::function<std::pair<int, int>()> screenSize;
};

const LogViewWindows& InstalledLogViewWindows();
// Empty members restore the headless behaviour.
void SetLogViewWindows(LogViewWindows windows);

}  // namespace jxlogview
