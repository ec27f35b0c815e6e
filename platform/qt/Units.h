#pragma once
// Window and control sizes are kept in twips, as the system's settings store them:
// 15 twips per pixel at 96 dpi, scaled by the screen's logical dpi.

namespace jxqt {

inline constexpr double kTwipsPerInch = 1440.0;

// Pixels for a size in twips on a screen of the given logical dpi (rounded half to even,
// the rounding of coordinates).
int TwipsToPixels(double twips, double dpi = 96.0);
double PixelsToTwips(int pixels, double dpi = 96.0);

// The logical dpi of the primary screen (96 when there is none).
double ScreenDpi();

}  // namespace jxqt
