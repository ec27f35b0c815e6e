/*
 * Turns a drawing frame into a plot rectangle, and target Z and capability ratio into positions
 * within it. HatScale keeps a copy of the rectangle it was built from, so a changed plot needs a
 * new scale.
 */
#include "charts/hatchart/HatGeometry.h"

#include <cmath>
#include <string>

#include "charts/chart_module/Drawing.h"
#include "charts/chart_module/Scale.h"
#include "charts/chart_module/TextMeasure.h"

namespace jxcharts {

Rect HatPlotRectangle(const DrawSurface& dc, const HatFrame& frame, int16_t tickSizeLarge) {
    const int32_t m = GetTextHeight(dc, "M");
    return {ToPixel(frame.left + GetTextWidth(dc, "MM 2.0") + tickSizeLarge), ToPixel(frame.top + m),
            ToPixel(frame.width - GetTextWidth(dc, "M")),
            ToPixel(frame.height - m - GetTextHeight(dc, "0") - tickSizeLarge)};
}

HatScale::HatScale(const Rect& plot)
    : plot_(plot),
      rx_(GetScaleRatio(plot.Right, plot.Left, kHatZMax, kHatZMin)),
      ry_(GetScaleRatio(plot.Top, plot.Bottom, kHatRatioMax, kHatRatioMin)) {}

double HatScale::X(double z) const {
    return (z - kHatZMin) * rx_ + plot_.Left;
}

double HatScale::Y(double c) const {
    return (c - kHatRatioMin) * ry_ + plot_.Bottom;
}

// The peak is 2 / 4 = 0.5 at z = 0; both sides fall alike, to 2 / 6 = 0.333 at z = 2 or -2.
double HatCurve(double z) {
    return 2 / (std::fabs(z) + 4);
}

Size HatBoxSize(const DrawSurface& dc, int32_t fieldCount) {
    return dc.TextExtent(" v" + std::to_string(fieldCount) + " ");
}

void HatBoxCentre(const HatScale& scale, const Rect& plot, Size box, double targetZ, double ratio, double& px,
                  double& py) {
    px = scale.X(targetZ);
    // With Left = 40 and a box 30 wide, px = 35 becomes 55, while px = 41 stays and its box
    // overlaps the edge.
    if (px < plot.Left) px = plot.Left + box.cx / 2.0;
    if (px > plot.Right) px = plot.Right - box.cx / 2.0;
    py = scale.Y(ratio);
    if (py < plot.Top) py = plot.Top + box.cy / 2.0;
    if (py > plot.Bottom) py = plot.Bottom - box.cy / 2.0;
}

}  // namespace jxcharts
