/*
 * Replays recorded calls on another surface, scaled from the picture's frame to a destination
 * rectangle. Each call gets a temporary state built from the recorded one and goes straight to the
 * device methods, so the target's own pen, font, clip and saved levels are never touched. Of the
 * target's state only the clip has a say in the result.
 */
#include "charts/surface/Picture.h"

#include <algorithm>

#include "platform/vb/Rounding.h"

namespace jxcharts {
namespace {

// Frame units to target pixels.
class Stretch {
public:
    // Divides by the frame's width and height, so both must be non-zero; PlayPicture tests them
    // before it builds a Stretch.
    Stretch(const Picture& picture, const Rect& dest)
        : dest_(dest),
          sx_(static_cast<double>(dest.Width()) / picture.Width),
          sy_(static_cast<double>(dest.Height()) / picture.Height) {}

    Point Map(Point p) const { return {dest_.Left + Round(p.x * sx_), dest_.Top + Round(p.y * sy_)}; }
    Rect Map(const Rect& r) const {
        // Maps the two corners rather than a corner and a size, so rectangles that share an edge
        // in the frame still share it after rounding.
        Point a = Map(Point{r.Left, r.Top}), b = Map(Point{r.Right, r.Bottom});
        return {a.x, a.y, b.x, b.y};
    }
    // Pen widths and corner sizes follow the mean stretch; a drawn pen stays at least one pixel.
    int32_t Length(int32_t n) const { return n <= 0 ? n : std::max(1, Round(n * (sx_ + sy_) / 2)); }

    DrawState Map(const DrawState& recorded, const DrawState& target) const {
        DrawState s = recorded;
        // With sx 2 and sy 1 a pen of width 2 becomes 2 * 3 / 2 = 3; at 0.25 both ways a pen of
        // width 1 would round to 0 and is held at 1.
        s.pen.Width = Length(recorded.pen.Width);
        s.font.Height = Round(recorded.font.Height * sy_);
        // A recorded width of 0 stays 0, so the face keeps its own aspect.
        s.font.Width = Round(recorded.font.Width * sx_);
        // The destination bounds the drawing even when nothing was clipped in the recording, so no
        // call paints outside it.
        Rect clip = recorded.clip ? Intersect(Map(*recorded.clip), dest_) : dest_;
        s.clip = target.clip ? Intersect(*target.clip, clip) : clip;
        return s;
    }

private:
    static int32_t Round(double v) { return static_cast<int32_t>(vb::RoundHalfEven(v)); }

    Rect dest_;
    double sx_;
    double sy_;
};

}  // namespace

void PlayPicture(DrawSurface& target, const Picture& picture, const Rect& dest) {
    if (picture.Width <= 0 || picture.Height <= 0 || dest.IsEmpty()) return;
    const Stretch stretch(picture, dest);
    for (const DrawCall& call : picture.calls) {
        const DrawState state = stretch.Map(call.state, target.state_);
        std::vector<Point> points;
        for (Point p : call.points) points.push_back(stretch.Map(p));
        switch (call.op) {
            case DrawOp::Line: target.DeviceLine(state, points[0], points[1]); break;
            case DrawOp::Polygon: target.DevicePolygon(state, points); break;
            case DrawOp::RoundRect:
                target.DeviceRoundRect(state, {points[0].x, points[0].y, points[1].x, points[1].y},
                                       {stretch.Length(call.corner.cx), stretch.Length(call.corner.cy)});
                break;
            case DrawOp::Ellipse:
                target.DeviceEllipse(state, {points[0].x, points[0].y, points[1].x, points[1].y});
                break;
            case DrawOp::Text: target.DeviceText(state, points[0], call.text, call.underline); break;
            case DrawOp::FloodFill: target.DeviceFloodFill(state, points[0], call.surfaceColor); break;
        }
    }
}

}  // namespace jxcharts
