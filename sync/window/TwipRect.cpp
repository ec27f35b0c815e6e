/*
 * Converts twip rectangles to pixels at the screen's DPI and keeps a splitter within its margins.
 */
#include "sync/window/TwipRect.h"

#include "platform/qt/Units.h"

namespace syncwin {

QRect ToPixels(const TwipRect& rect) {
    const double dpi = jxqt::ScreenDpi();
    return {jxqt::TwipsToPixels(rect.left, dpi), jxqt::TwipsToPixels(rect.top, dpi),
            jxqt::TwipsToPixels(rect.width, dpi), jxqt::TwipsToPixels(rect.height, dpi)};
}

double ClampSplitter(double drop, double extent, double margin) {
    double at = drop;
    if (at < margin) at = margin;
    // Wins when the margins overlap: extent 100, margin 60 and drop 50 give 60, then 40.
    if (at > extent - margin) at = extent - margin;
    return at;
}

}  // namespace syncwin
