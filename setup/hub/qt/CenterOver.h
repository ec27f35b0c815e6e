#pragma once
// Centres a dialog over its owner, keeping its size.
#include <QWidget>

namespace jxsetup::qt {

inline void CenterOver(QWidget& dialog, const QWidget* owner) {
    if (!owner) return;
    const QRect frame = owner->geometry();
    dialog.move(frame.left() + (frame.width() - dialog.width()) / 2,
                frame.top() + (frame.height() - dialog.height()) / 2);
}

}  // namespace jxsetup::qt
