/*
 * Places a dialog in the middle of its owner by working out both offsets in twips and converting
 * back to pixels only for the move.
 */
#include "merge/qt/CenterForm.h"

#include <QWidget>
#include <cmath>

#include "platform/qt/Units.h"

namespace jxmerge::qt {

int CentredOffset(double ownerTwips, double ownTwips) {
    // Integer division drops the remainder toward zero: a difference of 1999 gives 999, and -1999,
    // for a dialog larger than its owner, gives -999.
    return static_cast<int>(std::lround(ownerTwips - ownTwips)) / 2;
}

void CenterForm(QWidget& window, const QWidget& owner) {
    const QRect frame = owner.frameGeometry();
    const double left =
        jxqt::PixelsToTwips(frame.left()) +
        CentredOffset(jxqt::PixelsToTwips(frame.width()), jxqt::PixelsToTwips(window.width()));
    const double top = jxqt::PixelsToTwips(frame.top()) + CentredOffset(jxqt::PixelsToTwips(frame.height()),
                                                                        jxqt::PixelsToTwips(window.height()));
    window.move(jxqt::TwipsToPixels(left), jxqt::TwipsToPixels(top));
}

}  // namespace jxmerge::qt
