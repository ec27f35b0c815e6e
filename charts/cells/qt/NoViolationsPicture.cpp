/*
 * Draws the words once into an image that later callers share.
 */
#include "charts/cells/qt/NoViolationsPicture.h"

#include <QFont>
#include <QPainter>

namespace jxcharts::qt {

namespace {

constexpr const char* kNoViolationsText = "No Rule Violations";

QImage MakePicture() {
    QImage image(kNoViolationsWidth, kNoViolationsHeight, QImage::Format_RGB32);
    // A new QImage has uninitialised pixels, so it is filled before any drawing.
    image.fill(Qt::white);
    QPainter painter(&image);
    QFont font("Arial");
    font.setPixelSize(24);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(QColor(128, 128, 128));
    painter.drawText(image.rect(), Qt::AlignCenter, kNoViolationsText);
    return image;
}

}  // namespace

const QImage& NoRuleViolationsPicture() {
    // Made on the first call rather than at load, since drawing text needs a running
    // QGuiApplication.
    static const QImage picture = MakePicture();
    return picture;
}

}  // namespace jxcharts::qt
