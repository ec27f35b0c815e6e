#pragma once
// The drawing primitives every chart draws with. Each selects its own pen and brush, draws and
// selects the previous ones back, so a surface leaves each call with the objects it came with.
#include <cstdint>
#include <string_view>
#include <vector>

#include "charts/chart_module/ChartErrors.h"
#include "charts/surface/DrawSurface.h"
#include "platform/vb/Rounding.h"

namespace jxcharts {

void DrawLine(DrawSurface& dc, int32_t X1, int32_t Y1, int32_t X2, int32_t Y2, int32_t Width, Color Colour,
              PenStyle Style);
// The four-corner polygon, filled with Colour when Filled, else outline only.
void DrawRectangle(DrawSurface& dc, int32_t Left, int32_t Top, int32_t Right, int32_t Bottom, Color Colour,
                   bool Filled, PenStyle Style = PS_SOLID, int32_t Width = 1);
void DrawRoundRect(DrawSurface& dc, int32_t Left, int32_t Top, int32_t Right, int32_t Bottom, Color Colour,
                   bool Filled);
// A filled polygon of the first Count points; a Count beyond the points raises 9.
void DrawPolygon(DrawSurface& dc, const std::vector<Point>& Points, int32_t Count, Color Colour);
void DrawPoint(DrawSurface& dc, float X, float Y, int16_t Radius, Color Colour);

// Text turned by Angle degrees in a copy of the current font, reference point at (X, Y).
void DrawRotatedText(DrawSurface& dc, float X, float Y, std::string_view Text, int16_t Angle);
// A copy of the current font turned by Angle degrees, for the caller to select.
Font CreateRotatedFont(const DrawSurface& dc, int32_t Unused, int32_t Angle);

// A coordinate from a fractional position: nearest integer, halves to even.
inline int32_t ToPixel(double value) {
    return CheckedLong(vb::RoundHalfEven(value));
}

}  // namespace jxcharts
