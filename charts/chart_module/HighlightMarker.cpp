/*
 * Draws one marker centred on a fractional position. The style picks both the brush and the shape,
 * all shapes are fitted into the same rounded box, and the previous pen and brush are selected
 * again at the end.
 */
#include "charts/chart_module/HighlightMarker.h"

#include "charts/chart_module/Drawing.h"
#include "charts/chart_module/LibraryEnums.h"

namespace jxcharts {

void DrawHighlight(DrawSurface& dc, const DataHighlightMarker& marker, float X, float Y) {
    const float w = marker.halfWidth;
    // Relies on the order of the style values: 3 to 5 are the filled forms of 0 to 2, so a new
    // hollow style must not be numbered above them.
    const bool filled = marker.style >= DHS_Filled_Circle;
    const Pen previousPen = dc.SelectPen({PS_SOLID, 1, marker.outline});
    const Brush previousBrush = dc.SelectBrush(filled ? Brush::Solid(marker.fill) : Brush::HollowBrush());
    // With a half width of 4, X 20 gives a box from 16 to 24.
    const Rect box{ToPixel(X - w), ToPixel(Y - w), ToPixel(X + w), ToPixel(Y + w)};
    switch (marker.style) {
        case DHS_Circle:
        case DHS_Filled_Circle: dc.Ellipse(box); break;
        case DHS_Square:
        case DHS_Filled_Square:
            dc.Polygon(
                {{box.Left, box.Top}, {box.Right, box.Top}, {box.Right, box.Bottom}, {box.Left, box.Bottom}});
            break;
        case DHS_Triangle:
        case DHS_Filled_Triangle:
            dc.Polygon({{ToPixel(X), box.Top}, {box.Right, box.Bottom}, {box.Left, box.Bottom}});
            break;
        default: break;
    }
    // An unknown style also gets here, so it leaves the surface's objects as they were.
    dc.SelectBrush(previousBrush);
    dc.SelectPen(previousPen);
}

}  // namespace jxcharts
