#pragma once
// The log sheet's own drawing of its record cells: each value on the colour of the band of limits
// it lies in, read from the open application at paint time.
#include <functional>

namespace jxgrid {
class Grid;
}

namespace viewer {
struct ViewerState;
}  // namespace viewer

namespace viewer::qt {

// Sets the grid's owner-draw callback over the repository `viewer` holds at paint time;
// `classicColor` is asked at every paint (the option can change between paints). Header rows and
// cells beyond the records stay the grid's.
void InstallLogSheetDrawing(jxgrid::Grid& grid, const ViewerState& viewer,
                            std::function<bool()> classicColor);

}  // namespace viewer::qt
