/*
 * Implements the primitives as select, draw and restore on the surface. The shapes go through
 * Objects, whose destructor puts the pen and brush back even when drawing throws, while the text
 * functions work on a turned copy of the current font. Fractional positions pass through ToPixel,
 * which raises an overflow for a coordinate outside 32 bits.
 */
#include "charts/chart_module/Drawing.h"

namespace jxcharts {

namespace {
// Selects a pen and a brush for one primitive and puts the previous ones back after it.
class Objects {
public:
    // Selecting returns the object that was selected before, and that is what the members keep.
    Objects(DrawSurface& dc, const Pen& pen, const Brush& brush)
        : dc_(dc), pen_(dc.SelectPen(pen)), brush_(dc.SelectBrush(brush)) {}
    ~Objects() {
        dc_.SelectBrush(brush_);
        dc_.SelectPen(pen_);
    }
    // A copy would put the old pen and brush back a second time, perhaps over objects selected
    // since.
    Objects(const Objects&) = delete;
    Objects& operator=(const Objects&) = delete;

private:
    DrawSurface& dc_;
    Pen pen_;
    Brush brush_;
};

Brush FillOf(bool filled, Color colour) {
    return filled ? Brush::Solid(colour) : Brush::HollowBrush();
}

// The result must fit 16 bits: 90 becomes 900, and an angle beyond 3276 either way raises an
// overflow.
int16_t TenthsOfDegree(int16_t angle) {
    const int32_t tenths = angle * 10;
    if (tenths < -32768 || tenths > 32767) throw vb::Error(vb::err::Overflow);
    return static_cast<int16_t>(tenths);
}
}  // namespace

void DrawLine(DrawSurface& dc, int32_t X1, int32_t Y1, int32_t X2, int32_t Y2, int32_t Width, Color Colour,
              PenStyle Style) {
    // A line needs only a pen, so the current brush is simply selected again.
    Objects objects(dc, {Style, Width, Colour}, dc.State().brush);
    dc.Line(X1, Y1, X2, Y2);
}

void DrawRectangle(DrawSurface& dc, int32_t Left, int32_t Top, int32_t Right, int32_t Bottom, Color Colour,
                   bool Filled, PenStyle Style, int32_t Width) {
    Objects objects(dc, {Style, Width, Colour}, FillOf(Filled, Colour));
    dc.Polygon({{Left, Top}, {Right, Top}, {Right, Bottom}, {Left, Bottom}});
}

void DrawRoundRect(DrawSurface& dc, int32_t Left, int32_t Top, int32_t Right, int32_t Bottom, Color Colour,
                   bool Filled) {
    Objects objects(dc, {PS_SOLID, 1, Colour}, FillOf(Filled, Colour));
    dc.RoundRect({Left, Top, Right, Bottom}, 10, 10);
}

void DrawPolygon(DrawSurface& dc, const std::vector<Point>& Points, int32_t Count, Color Colour) {
    // Checked before anything is selected and before the iterator arithmetic below, which needs
    // Count within the points.
    if (Count < 0 || Count > static_cast<int32_t>(Points.size()))
        throw vb::Error(vb::err::SubscriptOutOfRange);
    Objects objects(dc, {PS_INSIDEFRAME, 1, Colour}, Brush::Solid(Colour));
    dc.Polygon(std::vector<Point>(Points.begin(), Points.begin() + Count));
}

void DrawPoint(DrawSurface& dc, float X, float Y, int16_t Radius, Color Colour) {
    Objects objects(dc, {PS_SOLID, 1, Colour}, Brush::Solid(Colour));
    // Each edge is rounded by itself, halves to even: X 10.5 with radius 2 spans 8 to 12.
    dc.Ellipse({ToPixel(X - Radius), ToPixel(Y - Radius), ToPixel(X + Radius), ToPixel(Y + Radius)});
}

void DrawRotatedText(DrawSurface& dc, float X, float Y, std::string_view Text, int16_t Angle) {
    Font turned = dc.State().font;
    turned.Escapement = turned.Orientation = TenthsOfDegree(Angle);
    // Keeps the choice to TrueType fonts, which can be drawn at an angle.
    turned.OutPrecision = OUT_TT_ONLY_PRECIS;
    // Rounded before the font is selected, so an overflow here leaves the previous font in place.
    const int32_t x = ToPixel(X), y = ToPixel(Y);
    Font previous = dc.SelectFont(turned);
    dc.TextOut(x, y, Text);
    dc.SelectFont(previous);
}

// The second parameter is ignored. The angle is checked against 32 bits here, so 4000 degrees
// passes, although DrawRotatedText refuses it.
Font CreateRotatedFont(const DrawSurface& dc, int32_t, int32_t Angle) {
    Font turned = dc.State().font;
    turned.Width = 0;
    turned.Escapement = turned.Orientation = CheckedLong(static_cast<double>(Angle) * 10);
    return turned;
}

}  // namespace jxcharts
