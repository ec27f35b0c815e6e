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

// The state of a call as its surface hands it: settings is the surface's settings version when
// the state is the surface's own (two such states of one version differ at most in pen and brush),
// else 0.
struct QueuedState {
    const DrawState& state;
    uint64_t settings = 0;
};

class PaintQueue {
public:
    void Line(QueuedState state, Point from, Point to);
    void Polygon(QueuedState state, const std::vector<Point>& points);
    void RoundRect(QueuedState state, const Rect& rect, Size corner);
    void Ellipse(QueuedState state, const Rect& rect);
    void Text(QueuedState state, Point at, std::string_view text, int underline);

    size_t Count() const { return calls_.size(); }
    bool Empty() const { return calls_.empty(); }
    // Forgets the calls, as when the whole image is painted over to begin a new drawing, and the
    // shapes of the calls that no drawing since the last one played.
    void Clear();
    // How many shapes' pixels are kept for finding hidden calls.
    size_t KnownShapes() const { return pixels_.Count(); }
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
    void ForgetCalls();
    uint32_t StateIndex(QueuedState state);
    void Add(QueuedState state, const CallShape& shape, uint32_t extra = 0, int32_t underline = -1);
    std::vector<bool> VisibleCalls(const QImage& image);

    std::vector<DrawState> states_;
    std::vector<uint64_t> stateSettings_;  // each state's settings version, 0 if unknown
    std::vector<Call> calls_;
    std::vector<Point> points_;
    std::vector<std::string> texts_;
    CallPixels pixels_;
};

}  // namespace jxcharts::qt
