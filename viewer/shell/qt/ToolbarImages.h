#pragma once
// The main window's 16 x 16 toolbar images and status-bar icons, drawn for the project.
#include <QIcon>
#include <QPixmap>
#include <string>

namespace viewer {

// The image of a toolbar image-list key ("Open", "Zoom", ... "RefreshOn"), or of a status-bar
// icon ("Zoom", "Filter" with `status`).
QPixmap ToolbarImage(const std::string& key, bool status = false);

}  // namespace viewer
