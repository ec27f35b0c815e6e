#pragma once
// The main window's layout arithmetic in twips: the navigation bar's width and the tab strip's
// place between the toolbar (and the navigation bar, when shown) and the status bar.
#include <cstdint>
#include <optional>

namespace viewer {

// The size a normal window takes again when it became too small to lay out.
inline constexpr int32_t kResetWidthTwips = 10035;
inline constexpr int32_t kResetHeightTwips = 7725;

// The drop-down's width when it lies between half the width and the width; the whole width when
// it is wider, half of it when narrower.
double NavigationWidth(double dropDownTwips, double scaleWidth);

struct TwipsRect {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
};

struct FrameHeights {
    double toolbar = 0;
    // 0 while the navigation bar is hidden.
    double navigation = 0;
    double statusBar = 0;
};

// The tab strip's rectangle in the window's client area; nothing when the window is too small
// (its height would be negative).
std::optional<TwipsRect> TabStripPlace(const TwipsRect& client, const FrameHeights& heights);

}  // namespace viewer
