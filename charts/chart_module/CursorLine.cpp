/*
 * Moves the line by repeating the old draw and then making the new one, with cursorY as the only
 * record of where it stands. A caller that repaints the image must set cursorY to 0, or the next
 * erase draws a stray line.
 */
#include "charts/chart_module/CursorLine.h"

#include "charts/chart_module/Drawing.h"

namespace jxcharts {

void MoveCursorLine(DrawSurface& own, int32_t left, int32_t right, float& cursorY, float y) {
    auto line = [&](float at) {
        const RasterOp previous = own.SetRasterOp(RasterOp::XorPen);
        // Both draws round the stored position alike, so the erase hits the same pixel row.
        const int32_t pixel = ToPixel(at);
        DrawLine(own, left, pixel, right, pixel, 1, kWhite, PS_SOLID);
        own.SetRasterOp(previous);
    };
    if (cursorY != 0) line(cursorY);
    cursorY = y;
    line(y);
}

}  // namespace jxcharts
