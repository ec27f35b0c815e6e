/*
 * Turns the charts' drawing requests into single device calls, each handed the state in force at
 * that moment. Clip, font, modes and text colours are changed through Settings(), which raises the
 * version number a device can compare; writing state_ directly would leave that number stale.
 * Zero-length lines, polygons under two points, empty text and fills with a hollow brush stop here
 * and reach no device by this path. Formatted text is laid out first and then sent line by line.
 */
#include "charts/surface/DrawSurface.h"

#include <utility>

#include "charts/surface/TextLayout.h"

namespace jxcharts {

namespace {
// The system colours of a raised edge: outer light and dark, inner highlight and shadow.
constexpr Color kEdgeOuterLight = static_cast<Color>(0x80000016);
constexpr Color kEdgeOuterDark = static_cast<Color>(0x80000015);
constexpr Color kEdgeInnerLight = static_cast<Color>(0x80000014);
constexpr Color kEdgeInnerDark = static_cast<Color>(0x80000010);
}  // namespace

int DrawSurface::SaveState() {
    saved_.push_back(state_);
    return static_cast<int>(saved_.size());
}

bool DrawSurface::RestoreState(int level) {
    // Negative levels count back from the top. With three saved states, -1 becomes 3 and -3
    // becomes 1, while -4 becomes 0 and is refused by the next test.
    if (level < 0) level = static_cast<int>(saved_.size()) + 1 + level;
    if (level < 1 || level > static_cast<int>(saved_.size())) return false;
    Settings() = saved_[level - 1];
    // Drops the restored level and all those above it: with three saved, going back to level 2
    // leaves one.
    saved_.resize(level - 1);
    return true;
}

void DrawSurface::SetClipRect(const Rect& rect) {
    Settings().clip = rect;
}
void DrawSurface::IntersectClipRect(const Rect& rect) {
    // Without a clip the whole device is open, so rect becomes the clip as it stands. Rectangles
    // that don't overlap give an empty clip, not an absent one, which would open the whole device
    // again.
    Settings().clip = state_.clip ? Intersect(*state_.clip, rect) : rect;
}
void DrawSurface::RemoveClip() {
    Settings().clip.reset();
}

Font DrawSurface::SelectFont(const Font& font) {
    return std::exchange(Settings().font, font);
}
BackgroundMode DrawSurface::SetBackgroundMode(BackgroundMode mode) {
    return std::exchange(Settings().backgroundMode, mode);
}
Color DrawSurface::SetBackgroundColor(Color color) {
    return std::exchange(Settings().backgroundColor, color);
}
Color DrawSurface::SetTextColor(Color color) {
    return std::exchange(Settings().textColor, color);
}
RasterOp DrawSurface::SetRasterOp(RasterOp op) {
    return std::exchange(Settings().rasterOp, op);
}

void DrawSurface::Line(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    if (x1 == x2 && y1 == y2) return;
    DeviceLine(state_, {x1, y1}, {x2, y2});
}

void DrawSurface::Polygon(const std::vector<Point>& points) {
    if (points.size() >= 2) DevicePolygon(state_, points);
}

void DrawSurface::RoundRect(const Rect& rect, int32_t ellipseWidth, int32_t ellipseHeight) {
    DeviceRoundRect(state_, rect, {ellipseWidth, ellipseHeight});
}

void DrawSurface::Ellipse(const Rect& rect) {
    DeviceEllipse(state_, rect);
}

void DrawSurface::TextOut(int32_t x, int32_t y, std::string_view text) {
    if (!text.empty()) DeviceText(state_, {x, y}, text, -1);
}

int32_t DrawSurface::DrawText(std::string_view text, Rect& rect, uint32_t format, TextMargins margins) {
    TextLayout layout = LayOutText(*metrics_, state_.font, text, rect, format, margins);
    if (format & DT_CALCRECT) {
        rect.Right = rect.Left + layout.width;
        rect.Bottom = rect.Top + layout.height;
        return layout.height;
    }
    // Works on a copy, so the narrower clip ends with this call and neither state_ nor the
    // settings version changes.
    DrawState clipped = state_;
    if (!(format & DT_NOCLIP)) clipped.clip = clipped.clip ? Intersect(*clipped.clip, rect) : rect;
    for (const LaidOutLine& line : layout.lines)
        if (!line.text.empty()) DeviceText(clipped, line.at, line.text, line.underline);
    return layout.height;
}

void DrawSurface::FloodFill(int32_t x, int32_t y, Color surfaceColor) {
    if (!state_.brush.Hollow) DeviceFloodFill(state_, {x, y}, surfaceColor);
}

void DrawSurface::DrawRaisedEdge(const Rect& rect) {
    auto sides = [this](const Rect& r, Color light, Color dark) {
        Pen previous = SelectPen({PS_SOLID, 1, light});
        Line(r.Left, r.Bottom - 1, r.Left, r.Top);
        Line(r.Left, r.Top, r.Right - 1, r.Top);
        SelectPen({PS_SOLID, 1, dark});
        Line(r.Left, r.Bottom - 1, r.Right - 1, r.Bottom - 1);
        // Ends at Top - 1 because a line leaves out its end point. For a rectangle 0, 0, 10, 10 it
        // paints x = 9 from y = 9 up to y = 0, the corner pixel that the light top line left out.
        Line(r.Right - 1, r.Bottom - 1, r.Right - 1, r.Top - 1);
        SelectPen(previous);
    };
    sides(rect, kEdgeOuterLight, kEdgeOuterDark);
    sides({rect.Left + 1, rect.Top + 1, rect.Right - 1, rect.Bottom - 1}, kEdgeInnerLight, kEdgeInnerDark);
}

}  // namespace jxcharts
