/*
 * Converts between twips and pixels by the ratio of dpi to twips per inch, rounding only where the
 * result is a whole number.
 */
#include "platform/qt/Units.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

#include "platform/vb/Rounding.h"

namespace jxqt {

double ScreenDpi() {
    if (!qGuiApp) return 96.0;
    QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->logicalDotsPerInch() : 96.0;
}

int TwipsToPixels(double twips, double dpi) {
    // Ties go to the even pixel: at 96 dpi 22.5 twips (1.5 pixels) and 37.5 twips (2.5 pixels)
    // both give 2.
    return static_cast<int>(vb::RoundHalfEven(twips * dpi / kTwipsPerInch));
}

double PixelsToTwips(int pixels, double dpi) {
    return pixels * kTwipsPerInch / dpi;
}

int PixelsToWholeTwips(int pixels, double dpi) {
    return static_cast<int>(vb::RoundHalfEven(PixelsToTwips(pixels, dpi)));
}

double TwipsPerPixel(double dpi) {
    return kTwipsPerInch / dpi;
}

QRect TwipsRect(double left, double top, double width, double height, double dpi) {
    // Position and size are rounded separately: at 96 dpi left 8 and width 8 give 1 and 1, a right
    // edge at 2, though 16 twips alone round to 1.
    return {TwipsToPixels(left, dpi), TwipsToPixels(top, dpi), TwipsToPixels(width, dpi),
            TwipsToPixels(height, dpi)};
}

void PlaceInTwips(QWidget& widget, double left, double top, double width, double height) {
    widget.setGeometry(TwipsRect(left, top, std::max(width, 0.0), std::max(height, 0.0)));
}

}  // namespace jxqt
