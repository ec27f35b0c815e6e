#pragma once
// Window and control sizes are kept in twips, as the system's settings store them: 1440 twips an
// inch, so 15 twips a pixel at 96 dpi. Every window and control converts here, by the screen's
// logical dpi, rounding half to even (the rounding of coordinates); the dpi argument is for tests.
#include <QRect>

class QWidget;

namespace jxqt {

inline constexpr double kTwipsPerInch = 1440.0;

// The logical dpi of the primary screen (96 when there is none).
double ScreenDpi();

// Pixels for a size in twips.
int TwipsToPixels(double twips, double dpi = ScreenDpi());
// Twips for a size in pixels, exact and in whole twips.
double PixelsToTwips(int pixels, double dpi = ScreenDpi());
int PixelsToWholeTwips(int pixels, double dpi = ScreenDpi());
// Twips in one pixel (15 at 96 dpi).
double TwipsPerPixel(double dpi = ScreenDpi());

// A rectangle given in twips, in pixels.
QRect TwipsRect(double left, double top, double width, double height, double dpi = ScreenDpi());
// Moves and sizes a widget, relative to its parent, to a rectangle given in twips; a negative
// width or height counts as 0.
void PlaceInTwips(QWidget& widget, double left, double top, double width, double height);

}  // namespace jxqt
