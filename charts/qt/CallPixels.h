#pragma once
// Which pixels one opaque drawing call paints, found by painting the same shape once on a scratch
// image and kept per shape: an aliased shape at whole-pixel coordinates paints the same pixels
// wherever it stands. Kept while drawings use it: a chart redrawn all day, its points moving with
// each new record, holds the shapes of its last drawings, not of every drawing it ever made.
#include <array>
#include <cstdint>
#include <map>
#include <vector>

#include "charts/surface/DrawObjects.h"

namespace jxcharts::qt {

enum class CallKind : uint8_t { Line, Polygon, RoundRect, Ellipse, Text };

// A call's geometry: a line's two ends, a rectangle's corners and corner size, a polygon's count.
struct CallShape {
    CallKind kind = CallKind::Line;
    int32_t v[6] = {};
    bool operator==(const CallShape&) const = default;
};

// Whether the call paints each of its pixels whatever was there before (no text, no XOR, a solid
// pen).
bool PaintsOpaque(const DrawState& state, CallKind kind);

// The painted pixels of a shape as vertical runs, relative to the shape's origin (a line's start,
// a rectangle's top left, a polygon's first point).
struct ShapePixels {
    struct Run {
        int16_t dx, top, bottom;  // rows top..bottom - 1
    };
    std::vector<Run> runs;
    Rect bounds;  // every run lies inside
};

class CallPixels {
public:
    // Null when the call is not opaque (text, XOR, a patterned pen) or too large to find out.
    const ShapePixels* Of(const DrawState& state, const CallShape& shape, const Point* polygon);
    static Point Origin(const CallShape& shape, const Point* polygon);
    // Forgets the shapes not looked up since the last call: for the start of a new drawing.
    void ForgetUnused();
    size_t Count() const { return shapes_.size(); }

private:
    // Kind, pen width, hollow brush, corner size, then up to eight relative points.
    using Key = std::array<int32_t, 21>;
    struct Kept {
        ShapePixels pixels;
        bool used = true;
    };
    std::map<Key, Kept> shapes_;
};

}  // namespace jxcharts::qt
