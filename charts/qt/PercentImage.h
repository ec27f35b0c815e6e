#pragma once
// The navigation control's percent picture as an image made in memory (no temporary file).
#include <QImage>
#include <cstdint>

#include "charts/surface/DrawObjects.h"

namespace jxcharts::qt {

// The two unused arguments are the largest absolute base value and white, as the navigation
// control passes them.
QImage GetPercentPicture(int16_t Width, int16_t Height, double UnusedLargest, Color UnusedBack, double Value,
                         Color Colour);

}  // namespace jxcharts::qt
