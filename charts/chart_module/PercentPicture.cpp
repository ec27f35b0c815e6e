/*
 * Formats the percentage and paints it over a filled frame, between a saved and a restored surface
 * state.
 */
#include "charts/chart_module/PercentPicture.h"

#include "platform/vb/Format.h"

namespace jxcharts {

std::string PercentText(double Value) {
    // The plus goes by the unrounded value, so 0.04 gives "+0.0%"; a minus comes from Format
    // itself.
    return (Value > 0 ? "+" : "") + vb::Format(vb::Variant(Value), "##0.0") + "%";
}

void DrawPercentPicture(DrawSurface& dc, int16_t Width, int16_t Height, double Value, Color Colour) {
    const int level = dc.SaveState();
    dc.SelectPen({PS_SOLID, 1, kBlack});
    dc.SelectBrush(Brush::Solid(Colour));
    // Corners at Width - 1 and Height - 1 keep the right and bottom edges inside the picture.
    dc.Polygon({{0, 0}, {Width - 1, 0}, {Width - 1, Height - 1}, {0, Height - 1}});
    dc.SetBackgroundMode(BackgroundMode::Transparent);
    Rect box{0, 0, Width, Height};
    dc.DrawText(PercentText(Value), box, DT_SINGLELINE | DT_CENTER | DT_VCENTER, {1, 1});
    dc.RestoreState(level);
}

}  // namespace jxcharts
