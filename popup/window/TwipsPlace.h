#pragma once
// Positions given in twips, as the library's forms are laid out, on the screen's pixels.
#include <QWidget>

#include "platform/qt/Units.h"

namespace popupwin {

inline int Px(double twips) {
    return jxqt::TwipsToPixels(twips, jxqt::ScreenDpi());
}

inline double Twips(int pixels) {
    return jxqt::PixelsToTwips(pixels, jxqt::ScreenDpi());
}

inline void Place(QWidget& widget, double left, double top, double width, double height) {
    widget.setGeometry(Px(left), Px(top), Px(width), Px(height));
}

}  // namespace popupwin
