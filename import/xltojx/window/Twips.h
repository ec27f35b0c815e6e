#pragma once
// Places of the importer's controls, given in twips as its windows were designed.
#include <QRect>

#include "platform/qt/Units.h"

namespace xltojx {

inline int Px(int twips) {
    return jxqt::TwipsToPixels(twips, jxqt::ScreenDpi());
}

inline QRect Place(int left, int top, int width, int height) {
    return QRect(Px(left), Px(top), Px(width), Px(height));
}

}  // namespace xltojx
