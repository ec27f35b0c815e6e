#pragma once
// A recorded drawing: every drawing call with the state it was drawn in, in the coordinates of
// a frame of Width x Height units. Played into a rectangle of any surface it is stretched to
// fill that rectangle.
#include <string>
#include <vector>

#include "charts/surface/DrawSurface.h"

namespace jxcharts {

enum class DrawOp { Line, Polygon, RoundRect, Ellipse, Text, FloodFill };

struct DrawCall {
    DrawOp op = DrawOp::Line;
    // Line: from, to. Polygon: its points. RoundRect, Ellipse: top-left and bottom-right.
    // Text, FloodFill: the reference or seed point.
    std::vector<Point> points;
    Size corner;             // RoundRect: the corner ellipse
    std::string text;        // Text: the characters drawn
    int underline = -1;      // Text: the underlined character
    Color surfaceColor = 0;  // FloodFill: the colour replaced
    DrawState state;
    Rect Bounds() const { return {points.at(0).x, points.at(0).y, points.at(1).x, points.at(1).y}; }
};

struct Picture {
    int32_t Width = 0;
    int32_t Height = 0;
    std::vector<DrawCall> calls;
};

// Draws picture stretched into dest; the target's state is as before afterwards.
void PlayPicture(DrawSurface& target, const Picture& picture, const Rect& dest);

}  // namespace jxcharts
