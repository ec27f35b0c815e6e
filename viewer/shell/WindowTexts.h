#pragma once
// The texts the main window shows of the open application: its caption and the record panel.
#include <cstdint>
#include <optional>
#include <string>

namespace viewer {

struct ViewerState;

// "JX 5 - <title> [<view>]", without the brackets when no view is loaded, the program title alone
// with no application or on any error. Takes the engine's view name into viewName.
std::string WindowCaption(ViewerState& viewer);
// "Record n of count"; nothing while no repository is open.
std::optional<std::string> RecordInfoText(const ViewerState& viewer, int32_t currentRecord);

}  // namespace viewer
