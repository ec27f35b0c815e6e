/*
 * Stores each device call as a DrawCall with a full copy of its state, so later changes to the
 * surface don't alter what was recorded. The size feeds the capabilities and the picture's frame
 * but clips nothing: calls outside it are kept too. Each device method goes through Add and then
 * fills in the fields that its own operation needs.
 */
#include "charts/surface/RecordingSurface.h"

#include <cmath>

namespace jxcharts {

DeviceCaps RecordingSurface::CapsFor(Size size, int32_t dpi) {
    // At 96 pixels per inch, 800 pixels are 211.67 and give 212 mm, and 600 are 158.75 and give
    // 159 mm.
    auto mm = [dpi](int32_t pixels) { return static_cast<int32_t>(std::lround(pixels * 25.4 / dpi)); };
    return {mm(size.cx), mm(size.cy), size.cx, size.cy, dpi, dpi};
}

RecordingSurface::RecordingSurface(const TextMetrics& metrics, Size size)
    : RecordingSurface(metrics, size, CapsFor(size, 96)) {}

RecordingSurface::RecordingSurface(const TextMetrics& metrics, Size size, DeviceCaps caps)
    : DrawSurface(metrics), size_(size), caps_(caps) {}

// The reference returned points into calls_, so it must be used before the next Add, which may
// move the vector's storage, and before ClearCalls.
DrawCall& RecordingSurface::Add(DrawOp op, const DrawState& state, std::vector<Point> points) {
    DrawCall call;
    call.op = op;
    call.state = state;
    call.points = std::move(points);
    calls_.push_back(std::move(call));
    return calls_.back();
}

void RecordingSurface::DeviceLine(const DrawState& state, Point from, Point to) {
    Add(DrawOp::Line, state, {from, to});
}

void RecordingSurface::DevicePolygon(const DrawState& state, const std::vector<Point>& points) {
    Add(DrawOp::Polygon, state, points);
}

void RecordingSurface::DeviceRoundRect(const DrawState& state, const Rect& rect, Size corner) {
    // The two corners go in as top-left, then bottom-right, the order that Bounds() and
    // PlayPicture read them in.
    Add(DrawOp::RoundRect, state, {{rect.Left, rect.Top}, {rect.Right, rect.Bottom}}).corner = corner;
}

void RecordingSurface::DeviceEllipse(const DrawState& state, const Rect& rect) {
    Add(DrawOp::Ellipse, state, {{rect.Left, rect.Top}, {rect.Right, rect.Bottom}});
}

void RecordingSurface::DeviceText(const DrawState& state, Point at, std::string_view text, int underline) {
    DrawCall& call = Add(DrawOp::Text, state, {at});
    call.text = std::string(text);
    call.underline = underline;
}

void RecordingSurface::DeviceFloodFill(const DrawState& state, Point seed, Color surfaceColor) {
    Add(DrawOp::FloodFill, state, {seed}).surfaceColor = surfaceColor;
}

}  // namespace jxcharts
