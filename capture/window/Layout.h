#pragma once
// The setup tool's windows were designed in twips; these place controls by those numbers.
#include <QRect>
#include <QWidget>

#include "platform/qt/Units.h"

namespace jxcapture {

inline int TwipsPx(int twips) {
    return jxqt::TwipsToPixels(twips, jxqt::ScreenDpi());
}

inline void PlaceTwips(QWidget& widget, int left, int top, int width, int height) {
    widget.setGeometry(QRect(TwipsPx(left), TwipsPx(top), TwipsPx(width), TwipsPx(height)));
}

}  // namespace jxcapture
