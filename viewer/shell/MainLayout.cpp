/*
 * Works out sizes and places purely from its arguments, keeping no state.
 */
#include "viewer/shell/MainLayout.h"

namespace viewer {

double NavigationWidth(double dropDownTwips, double scaleWidth) {
    if (dropDownTwips > scaleWidth) return scaleWidth;
    // The zero test guards the division. With a scale width of 10000, a drop-down of 3000 gives
    // 5000 and one of 7000 stays 7000.
    if (scaleWidth <= 0 || dropDownTwips / scaleWidth < 0.5) return scaleWidth / 2;
    return dropDownTwips;
}

std::optional<TwipsRect> TabStripPlace(const TwipsRect& client, const FrameHeights& heights) {
    const double above = heights.toolbar + heights.navigation;
    const double height = client.height - (above + heights.statusBar);
    if (height < 0 || client.width < 0) return std::nullopt;
    return TwipsRect{client.left, client.top + above, client.width, height};
}

}  // namespace viewer
