#pragma once
// A horizontal cursor line across a chart, drawn in white with XOR on the control's own image:
// drawing it twice leaves the image as it was, so the old line is erased by drawing it again.
#include <cstdint>

#include "charts/surface/DrawSurface.h"

namespace jxcharts {

// Erases the line at cursorY (0: none) and draws it at y, which becomes cursorY.
void MoveCursorLine(DrawSurface& own, int32_t left, int32_t right, float& cursorY, float y);

}  // namespace jxcharts
