/*
 * Draws the list's marks in memory as small framed boxes; a mark that is neither Selected nor
 * Partly leaves the box empty.
 */
#include "support/qt/SupportPictures.h"

#include <QFont>
#include <QPainter>

namespace support::qt {
namespace {

constexpr int kMarkSide = 13;

}  // namespace

QImage MarkPicture(Mark mark) {
    QImage image(kMarkSide, kMarkSide, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(96, 96, 96), 1));
    // An outlined rectangle reaches one pixel past its given size, so 12 ends on pixel 12, the
    // last of 13.
    painter.drawRect(0, 0, kMarkSide - 1, kMarkSide - 1);
    if (mark == Mark::Selected) {
        painter.setPen(QPen(QColor(0, 128, 0), 2));
        painter.drawPolyline(QPolygonF({{3, 6.5}, {5.5, 9.5}, {10, 3.5}}));
    } else if (mark == Mark::Partly) {
        painter.fillRect(3, 3, kMarkSide - 6, kMarkSide - 6, QColor(128, 160, 128));
    }
    return image;
}

}  // namespace support::qt
