#pragma once
// Places and sizes of the selection windows, given in twips as the layouts state them.
#include <QWidget>

#include "platform/qt/Units.h"

namespace jxselect {

inline int Px(double twips) {
    return jxqt::TwipsToPixels(twips, jxqt::ScreenDpi());
}

inline void Place(QWidget& w, double x, double y, double width, double height) {
    w.setGeometry(Px(x), Px(y), Px(width), Px(height));
}

}  // namespace jxselect
