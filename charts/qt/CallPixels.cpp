/*
 * Works out which pixels an opaque drawing call covers by painting its shape white on a black
 * scratch image and reading the columns back as vertical runs. CallPixels::Of turns the call into
 * a key that leaves out its position, answers from the kept shapes if it can, and otherwise
 * paints, scans and keeps the result. Runs count from the point that Origin answers, so a caller
 * adds that point to place them. ForgetUnused, called between drawings, drops the shapes that no
 * lookup has marked since its previous call.
 */
#include "charts/qt/CallPixels.h"

#include <QImage>
#include <QPainter>
#include <algorithm>

#include "charts/qt/QtPainting.h"

namespace jxcharts::qt {

namespace {
// Larger shapes (a band across the chart) are few and not worth a scratch image.
constexpr int64_t kLargestScratch = 1 << 20;
// Tied to the size of Key: five leading values and two for each of eight points make 21. Raising
// this needs a longer Key.
constexpr int32_t kKeyPoints = 8;

// The shape's defining points relative to its origin, at most kKeyPoints of them; answers the count.
int RelativePoints(const CallShape& shape, const Point* polygon, Point* out) {
    const int32_t* v = shape.v;
    // Two points describe these shapes: a line from (10, 20) to (15, 18) becomes (0, 0) and (5,
    // -2).
    if (shape.kind != CallKind::Polygon) {
        out[0] = {0, 0};
        out[1] = {v[2] - v[0], v[3] - v[1]};
        return 2;
    }
    // For a polygon v[0] is the number of points. The caller must have checked it against
    // kKeyPoints, since out has no more room.
    for (int32_t i = 0; i < v[0]; ++i) out[i] = {polygon[i].x - polygon[0].x, polygon[i].y - polygon[0].y};
    return v[0];
}

void PaintShape(QPainter& painter, const CallShape& shape, const std::vector<Point>& relative, Point at) {
    std::vector<Point> placed;
    for (Point p : relative) placed.push_back({p.x + at.x, p.y + at.y});
    switch (shape.kind) {
        case CallKind::Line: PaintLine(painter, placed[0], placed[1]); break;
        case CallKind::Polygon: PaintPolygon(painter, placed); break;
        case CallKind::RoundRect:
            PaintRoundRect(painter, {placed[0].x, placed[0].y, placed[1].x, placed[1].y},
                           {shape.v[4], shape.v[5]});
            break;
        case CallKind::Ellipse:
            PaintEllipse(painter, {placed[0].x, placed[0].y, placed[1].x, placed[1].y});
            break;
        // Not reached from Of, because PaintsOpaque refuses text first.
        case CallKind::Text: break;
    }
}
}  // namespace

// Must answer the same point that RelativePoints subtracts, or the runs land in the wrong place. A
// polygon needs at least one point here.
Point CallPixels::Origin(const CallShape& shape, const Point* polygon) {
    if (shape.kind == CallKind::Polygon) return polygon[0];
    return {shape.v[0], shape.v[1]};
}

bool PaintsOpaque(const DrawState& state, CallKind kind) {
    if (kind == CallKind::Text || state.rasterOp != RasterOp::CopyPen) return false;
    // A null pen passes too: it paints no outline, and the fill still replaces what it covers.
    const PenStyle style = state.pen.Style;
    return style == PS_SOLID || style == PS_INSIDEFRAME || style == PS_NULL;
}

const ShapePixels* CallPixels::Of(const DrawState& state, const CallShape& shape, const Point* polygon) {
    if (!PaintsOpaque(state, shape.kind)) return nullptr;
    // Has to come before RelativePoints, which writes into an array of kKeyPoints.
    if (shape.kind == CallKind::Polygon && (shape.v[0] < 1 || shape.v[0] > kKeyPoints)) return nullptr;
    Point points[kKeyPoints];
    const int count = RelativePoints(shape, polygon, points);
    const bool noPen = state.pen.Style == PS_NULL;
    // Zeroed, so the slots left over by a shape with fewer than eight points compare equal from
    // call to call.
    Key key{};
    key[0] = static_cast<int32_t>(shape.kind);
    // Widths 0 and 1 share an entry, and without a pen the width is ignored. Colours are not in
    // the key because the scratch painting is white whatever they are.
    key[1] = noPen ? 0 : std::max(1, state.pen.Width);
    key[2] = state.brush.Hollow ? 1 : 0;
    key[3] = shape.v[4];
    key[4] = shape.v[5];
    for (int i = 0; i < count; ++i) key[5 + 2 * i] = points[i].x, key[6 + 2 * i] = points[i].y;
    if (auto found = shapes_.find(key); found != shapes_.end()) {
        found->second.used = true;
        return &found->second.pixels;
    }
    const std::vector<Point> relative(points, points + count);

    int32_t minX = 0, maxX = 0, minY = 0, maxY = 0;
    for (Point p : relative) {
        minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
    }
    // Room for the outline on every side. The line (0, 0) to (5, -2) with pen width 1 gets a
    // margin of 3, an image of 12 x 9 and its origin at (3, 5).
    const int32_t margin = std::max(1, state.pen.Width) + 2;
    const int64_t width = maxX - minX + 1 + 2 * margin, height = maxY - minY + 1 + 2 * margin;
    // The INT16_MAX limits keep the offsets within the 16-bit fields of Run.
    if (width * height > kLargestScratch || width > INT16_MAX || height > INT16_MAX) return nullptr;
    QImage scratch(static_cast<int>(width), static_cast<int>(height), QImage::Format_RGB32);
    scratch.fill(Qt::black);
    DrawState white = state;
    white.pen.Colour = white.brush.Colour = kWhite;
    // The clip belongs to one place in the drawing, while the kept runs must describe the whole
    // shape wherever it stands.
    white.clip.reset();
    const Point at{margin - minX, margin - minY};
    {
        // The block ends the painter before the image is read.
        QPainter painter(&scratch);
        ApplyState(painter, white, true);
        PaintShape(painter, shape, relative, at);
    }
    ShapePixels pixels;
    // Inside out at first, so the first run replaces all four edges.
    pixels.bounds = {INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN};
    for (int x = 0; x < scratch.width(); ++x) {
        int top = -1;
        // Goes one row past the image to close a run that touches the last row. Painted rows 2 to
        // 4 are closed at y = 5, which makes bottom exclusive.
        for (int y = 0; y <= scratch.height(); ++y) {
            const bool painted = y < scratch.height() && (scratch.pixel(x, y) & 0xFFFFFF) != 0;
            if (painted && top < 0) top = y;
            if (!painted && top >= 0) {
                pixels.runs.push_back({static_cast<int16_t>(x - at.x), static_cast<int16_t>(top - at.y),
                                       static_cast<int16_t>(y - at.y)});
                pixels.bounds = {
                    std::min(pixels.bounds.Left, x - at.x), std::min(pixels.bounds.Top, top - at.y),
                    std::max(pixels.bounds.Right, x - at.x + 1), std::max(pixels.bounds.Bottom, y - at.y)};
                top = -1;
            }
        }
    }
    // A shape that paints nothing, such as one with a null pen and a hollow brush, is kept as an
    // empty result.
    if (pixels.runs.empty()) pixels.bounds = {};
    // A shape that reached the scratch image's edge may paint more than was seen.
    const bool cut = !pixels.runs.empty() && (pixels.bounds.Left <= -at.x || pixels.bounds.Top <= -at.y ||
                                              pixels.bounds.Right >= scratch.width() - at.x ||
                                              pixels.bounds.Bottom >= scratch.height() - at.y);
    if (cut) return nullptr;
    // A std::map leaves its nodes in place when others are added, so the pointer holds until
    // ForgetUnused erases this entry.
    return &shapes_.emplace(std::move(key), Kept{std::move(pixels)}).first->second.pixels;
}

void CallPixels::ForgetUnused() {
    // Erasing comes before clearing the marks; the other way round every shape would go. A new
    // entry starts as used and so survives the next call.
    std::erase_if(shapes_, [](const auto& kept) { return !kept.second.used; });
    for (auto& [key, kept] : shapes_) kept.used = false;
}

}  // namespace jxcharts::qt
