#pragma once
// A control's place in twips, as the sync tool's windows lay themselves out.
#include <QRect>

namespace jxsync::qt {

struct TwipRect {
    double left = 0, top = 0, width = 0, height = 0;
    double Right() const { return left + width; }
    double Bottom() const { return top + height; }
    bool operator==(const TwipRect&) const = default;
};

// The same place in pixels of the screen's resolution.
QRect ToPixels(const TwipRect& rect);

// A splitter dropped at `drop` along an extent: kept `margin` from its start, then from its end,
// the end winning when the extent is too small for both.
double ClampSplitter(double drop, double extent, double margin);

}  // namespace jxsync::qt
