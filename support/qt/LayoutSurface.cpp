/*
 * Hands each resize to the owner's layout callback, if set.
 */
#include "support/qt/LayoutSurface.h"

namespace support::qt {

void LayoutSurface::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (arrange_) arrange_();
}

}  // namespace support::qt
