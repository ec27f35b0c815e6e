#include "platform/qt/Banner.h"

#include <QColor>
#include <QFont>
#include <QLinearGradient>
#include <QPainter>

namespace jxqt {

QPixmap SuiteBanner(QSize size) {
    QPixmap picture(size);
    QPainter painter(&picture);
    QLinearGradient gradient(0, 0, size.width(), 0);
    gradient.setColorAt(0, QColor(0, 51, 102));
    gradient.setColorAt(1, QColor(0, 128, 192));
    painter.fillRect(picture.rect(), gradient);
    painter.setPen(Qt::white);
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(size.height() * 2 / 5);
    font.setBold(true);
    painter.setFont(font);
    painter.drawText(picture.rect().adjusted(size.height() / 4, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft,
                     QStringLiteral("Jexline"));
    return picture;
}

}  // namespace jxqt
