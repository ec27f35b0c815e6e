#include "platform/qt/Units.h"

#include <QGuiApplication>
#include <QScreen>

#include "platform/vb/Rounding.h"

namespace jxqt {

int TwipsToPixels(double twips, double dpi) {
    return static_cast<int>(vb::RoundHalfEven(twips * dpi / kTwipsPerInch));
}

double PixelsToTwips(int pixels, double dpi) {
    return pixels * kTwipsPerInch / dpi;
}

double ScreenDpi() {
    if (!qGuiApp) return 96.0;
    QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->logicalDotsPerInch() : 96.0;
}

}  // namespace jxqt
