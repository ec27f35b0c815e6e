/*
 * Paints a left-to-right blue gradient with a small chart over it, all scaled from the widget's
 * height on each paint.
 */
#include "viewer/shell/qt/Banner.h"

#include <QLinearGradient>
#include <QPainter>

#include "platform/qt/Units.h"

namespace viewer::qt {

Banner::Banner(QWidget* parent, int heightTwips) : QWidget(parent) {
    setObjectName("Image1");
    // The parent's width is read once, here, so the parent must exist and already have its width.
    setGeometry(0, 0, parent->width(), jxqt::TwipsToPixels(heightTwips));
}

void Banner::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QLinearGradient fill(rect().topLeft(), rect().topRight());
    fill.setColorAt(0, QColor(0, 40, 104));
    fill.setColorAt(1, QColor(64, 128, 200));
    painter.fillRect(rect(), fill);
    // A small control chart as the product's mark.
    painter.setRenderHint(QPainter::Antialiasing);
    const int h = height(), left = h / 4, right = left + h * 2;
    painter.setPen(QPen(QColor(255, 255, 255, 110), 1, Qt::DashLine));
    painter.drawLine(left, h / 4, right, h / 4);
    painter.drawLine(left, h * 3 / 4, right, h * 3 / 4);
    painter.setPen(QPen(QColor(255, 220, 80), 2));
    const int ys[] = {50, 38, 60, 44, 56, 35, 52, 47};
    QPolygon line;
    // The values are percentages of the height, between the dashed lines at 25 and 75. With h =
    // 40, left is 10 and right 90, so the second point is (21, 15).
    for (int i = 0; i < 8; ++i) line << QPoint(left + i * (right - left) / 7, h * ys[i] / 100);
    painter.drawPolyline(line);
}

}  // namespace viewer::qt
