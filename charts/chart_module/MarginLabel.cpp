/*
 * Pads the text, measures it in the current font and draws it without filling the background
 * behind it.
 */
#include "charts/chart_module/MarginLabel.h"

#include <string>

#include "charts/chart_module/Drawing.h"

namespace jxcharts {

void DrawMarginLabel(DrawSurface& dc, std::string_view Text, int32_t X, int32_t Y) {
    const std::string shown = " " + std::string(Text) + " ";
    const int32_t height = dc.TextExtent(shown).cy;
    dc.SetBackgroundMode(BackgroundMode::Transparent);
    // A height of 15 at Y 100 gives 92.5, which rounds to 92.
    dc.TextOut(X, ToPixel(Y - height / 2.0), shown);
    // The mode is Opaque afterwards, whatever it was before the call.
    dc.SetBackgroundMode(BackgroundMode::Opaque);
}

}  // namespace jxcharts
