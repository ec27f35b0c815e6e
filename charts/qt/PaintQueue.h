#pragma once
// The drawing calls made on an image, kept until the image is needed and then painted with one
// painter. A call whose every pixel a later opaque call paints again is left out: the image comes
// out the same as painting every call, and a chart of a million records costs what its pixels cost.
#include <QImage>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "charts/qt/CallPixels.h"
#include "charts/surface/DrawObjects.h"

namespace jxcharts::qt {

class PaintQueue {
public:
    void Line(const DrawState& state, Point from, Point to);
    void Polygon(const DrawState& state, const std::vector<Point>& points);
    void RoundRect(const DrawState& state, const Rect& rect, Size corner);
    void Ellipse(const DrawState& state, const Rect& rect);
    void Text(const DrawState& state, Point at, std::string_view text, int underline);

    size_t Count() const { return calls_.size(); }
    bool Empty() const { return calls_.empty(); }
    // Forgets the calls, as when the whole image is painted over.
    void Clear();
    // Paints the calls onto image in their order, those hidden by later ones left out when
    // leaveOutHidden, and empties the queue.
    void Play(QImage& image, bool leaveOutHidden);

private:
    struct Call {
        CallShape shape;
        uint32_t state;
        uint32_t extra;  // the first point of a polygon, or the text
        int32_t underline;
    };
    uint32_t StateIndex(const DrawState& state);
    void Add(const DrawState& state, const CallShape& shape, uint32_t extra = 0, int32_t underline = -1);
    std::vector<bool> VisibleCalls(const QImage& image);

    std::vector<DrawState> states_;
    std::vector<Call> calls_;
    std::vector<Point> points_;
    std::vector<std::string> texts_;
    CallPixels pixels_;
};

}  // namespace jxcharts::qt
