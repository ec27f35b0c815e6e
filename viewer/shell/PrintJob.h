#pragma once
// What a printed screen is called: the job's document name and the heading over a screen picture.
#include <cstdint>
#include <string>

namespace viewer {

struct ViewerState;

// The repository's title, " - " and the view when there is one, three blanks and the time now.
std::string PrintDocumentName(const ViewerState& viewer);
// The heading printed over the picture of a screen; "" on the Add screen and the screens that
// print their own grid.
std::string ScreenHeading(int32_t screen);

}  // namespace viewer
