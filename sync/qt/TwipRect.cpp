/*
 * Converts twip rectangles to pixels and keeps a dropped splitter within its margins.
 */
#include "sync/qt/TwipRect.h"

#include "platform/qt/Units.h"

namespace jxsync::qt {

QRect ToPixels(const TwipRect& rect) {
    return jxqt::TwipsRect(rect.left, rect.top, rect.width, rect.height);
}

double ClampSplitter(double drop, double extent, double margin) {
    double at = drop;
    // Extent 500, margin 300, drop 100: raised to 300, then lowered to 200.
    if (at < margin) at = margin;
    if (at > extent - margin) at = extent - margin;
    return at;
}

}  // namespace jxsync::qt
