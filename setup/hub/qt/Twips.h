#pragma once
// Sizes of the hub's windows are given in twips.
#include <QWidget>

#include "platform/qt/Units.h"

namespace jxsetup {

inline int Px(int twips) {
    return jxqt::TwipsToPixels(twips);
}

inline void Place(QWidget& widget, int left, int top, int width, int height) {
    widget.setGeometry(Px(left), Px(top), Px(std::max(width, 0)), Px(std::max(height, 0)));
}

// Centres a dialog over its owner, keeping its size.
inline void CenterOver(QWidget& dialog, const QWidget* owner) {
    if (!owner) return;
    const QRect frame = owner->geometry();
    dialog.move(frame.left() + (frame.width() - dialog.width()) / 2,
                frame.top() + (frame.height() - dialog.height()) / 2);
}

}  // namespace jxsetup
