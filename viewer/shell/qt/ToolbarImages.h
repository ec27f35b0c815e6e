#pragma once
// The main window's 16 x 16 toolbar images and status-bar icons: pictures of the Tango icon theme
// where it is installed, and letter tiles drawn for the project where it is not.
#include <QIcon>
#include <QPixmap>
#include <string>

namespace viewer::qt {

// The image of a toolbar image-list key ("Open", "Zoom", ... "RefreshOn"), or of a status-bar
// icon ("Zoom", "Filter" with `status`).
QPixmap ToolbarImage(const std::string& key, bool status = false);

// The letter tile a key shows when the icon theme is missing.
QPixmap ToolbarTile(const std::string& key, bool status = false);

}  // namespace viewer::qt
