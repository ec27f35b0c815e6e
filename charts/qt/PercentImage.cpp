/*
 * Draws the percent picture on a white in-memory image of at least one by one pixel, flushing the
 * surface so its queued calls are painted before the image is returned.
 */
#include "charts/qt/PercentImage.h"

#include "charts/chart_module/PercentPicture.h"
#include "charts/qt/QtSurfaces.h"

namespace jxcharts::qt {

QImage GetPercentPicture(int16_t Width, int16_t Height, double, Color, double Value, Color Colour) {
    QImage image(std::max<int16_t>(1, Width), std::max<int16_t>(1, Height), QImage::Format_RGB32);
    image.fill(Qt::white);
    QtImageSurface surface(image);
    DrawPercentPicture(surface, Width, Height, Value, Colour);
    surface.Flush();
    return image;
}

}  // namespace jxcharts::qt
