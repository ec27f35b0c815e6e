/*
 * Runs the layout callback, if one is set, after Qt's own resize handling, and converts twips at
 * the screen's DPI.
 */
#include "support/window/LayoutSurface.h"

#include "platform/qt/Units.h"

namespace support {

void LayoutSurface::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (arrange_) arrange_();
}

int Px(double twips) {
    return jxqt::TwipsToPixels(twips, jxqt::ScreenDpi());
}

double Twips(int pixels) {
    return jxqt::PixelsToTwips(pixels, jxqt::ScreenDpi());
}

}  // namespace support
