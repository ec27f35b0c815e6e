#pragma once
// Where the capability chart puts things: the plot rectangle inside the drawing frame, target Z
// across (-2.1..2.1) and capability ratio upwards (-0.03..2.1), the hat curve, and the centre of a
// variable's box, kept inside the plot. The drawing and the pick from a dragged band use the same
// functions.
#include <cstdint>

#include "charts/surface/DrawSurface.h"

namespace jxcharts {

inline constexpr double kHatZMin = -2.1, kHatZMax = 2.1;
inline constexpr double kHatRatioMin = -0.03, kHatRatioMax = 2.1;

struct HatFrame {
    float left = 0, top = 0, width = 0, height = 0;  // the drawing scale; width and height are edges
};

// Left of the axis labels and long ticks, below a line of text for the titles.
Rect HatPlotRectangle(const DrawSurface& dc, const HatFrame& frame, int16_t tickSizeLarge);

class HatScale {
public:
    explicit HatScale(const Rect& plot);
    double X(double z) const;
    double Y(double c) const;

private:
    Rect plot_;
    double rx_, ry_;
};

// The capability ratio on the hat's outline at target Z z.
double HatCurve(double z);

// The size of the widest box label, " v" and the field count and " ".
Size HatBoxSize(const DrawSurface& dc, int32_t fieldCount);

// A centre beyond an edge moves to half a box inside it; one on the edge stays.
void HatBoxCentre(const HatScale& scale, const Rect& plot, Size box, double targetZ, double ratio, double& px,
                  double& py);

}  // namespace jxcharts
