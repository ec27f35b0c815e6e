/*
 * Collects drawing calls as plain records and paints them later with one QPainter. A call takes
 * the index of a kept copy of its state, while polygon points and texts go into side vectors that
 * it refers to by position, so these vectors grow together and are emptied together. Play first
 * walks the calls backwards to find those hidden by later ones, then forwards to paint the rest in
 * their order. The known shape pixels outlast Play; Clear is what drops the ones no longer used.
 */
#include "charts/qt/PaintQueue.h"

#include <QPainter>
#include <cstring>

#include "charts/qt/QtPainting.h"

namespace jxcharts::qt {

namespace {
// How many earlier states a new call's state is looked for among; a chart alternates few.
constexpr size_t kStatesLookedBack = 8;
// A shape this close to its clip's edge is painted whatever covers it: clipping may move its pixels.
constexpr int32_t kClipMargin = 2;

// A rectangle narrower than twice the margin comes out with its edges crossed: 0 to 3 shrunk by 2
// runs from 2 to 1. No non-empty bounds are Inside that, so under such a small clip a call is
// simply painted.
Rect Shrunk(const Rect& r, int32_t by) {
    return {r.Left + by, r.Top + by, r.Right - by, r.Bottom - by};
}
bool Inside(const Rect& inner, const Rect& outer) {
    return inner.Left >= outer.Left && inner.Top >= outer.Top && inner.Right <= outer.Right &&
           inner.Bottom <= outer.Bottom;
}
}  // namespace

// Returns the position of an equal recent state, or appends a copy, since the caller's reference
// need not outlast the call. With 10 states kept, positions 9 down to 2 are compared. An equal
// state further back is stored a second time, which costs memory and another Apply but paints the
// same.
uint32_t PaintQueue::StateIndex(QueuedState queued) {
    const DrawState& state = queued.state;
    const size_t n = states_.size();
    for (size_t back = 1; back <= kStatesLookedBack && back <= n; ++back) {
        const DrawState& kept = states_[n - back];
        // The same settings version: only the pen and the brush can differ.
        const bool same = queued.settings != 0 && stateSettings_[n - back] == queued.settings
                              ? kept.pen == state.pen && kept.brush == state.brush
                              : kept == state;
        if (same) return static_cast<uint32_t>(n - back);
    }
    states_.push_back(state);
    stateSettings_.push_back(queued.settings);
    return static_cast<uint32_t>(n);
}

// The state is resolved first because the repeat test compares state indices. Polygons and texts
// are exempt from that test: their points and characters lie outside shape, so equal shapes do not
// mean equal drawings. The call must also be opaque, as an XOR call made twice does not leave the
// same pixels as one.
void PaintQueue::Add(QueuedState state, const CallShape& shape, uint32_t extra, int32_t underline) {
    const uint32_t index = StateIndex(state);
    // An opaque call that repeats the one before it paints the same pixels again: the many points
    // of a long history that fall on one pixel are painted once.
    if (!calls_.empty() && shape.kind != CallKind::Polygon && shape.kind != CallKind::Text) {
        const Call& last = calls_.back();
        if (last.state == index && last.shape == shape && PaintsOpaque(state.state, shape.kind)) return;
    }
    calls_.push_back({shape, index, extra, underline});
}

void PaintQueue::Line(QueuedState state, Point from, Point to) {
    Add(state, {CallKind::Line, {from.x, from.y, to.x, to.y, 0, 0}});
}

// The start is taken before the points are appended. With 5 points already stored, a triangle gets
// extra 5 and v[0] 3, and Play reads points 5 to 7.
void PaintQueue::Polygon(QueuedState state, const std::vector<Point>& points) {
    const auto first = static_cast<uint32_t>(points_.size());
    points_.insert(points_.end(), points.begin(), points.end());
    Add(state, {CallKind::Polygon, {static_cast<int32_t>(points.size()), 0, 0, 0, 0, 0}}, first);
}

void PaintQueue::RoundRect(QueuedState state, const Rect& rect, Size corner) {
    Add(state, {CallKind::RoundRect, {rect.Left, rect.Top, rect.Right, rect.Bottom, corner.cx, corner.cy}});
}

void PaintQueue::Ellipse(QueuedState state, const Rect& rect) {
    Add(state, {CallKind::Ellipse, {rect.Left, rect.Top, rect.Right, rect.Bottom, 0, 0}});
}

void PaintQueue::Text(QueuedState state, Point at, std::string_view text, int underline) {
    // The text is copied because the view may be gone by the time Play runs.
    texts_.emplace_back(text);
    Add(state, {CallKind::Text, {at.x, at.y, 0, 0, 0, 0}}, static_cast<uint32_t>(texts_.size() - 1),
        underline);
}

void PaintQueue::Clear() {
    ForgetCalls();
    pixels_.ForgetUnused();
}

// Calls hold positions in states_, points_ and texts_, and stateSettings_ runs parallel to
// states_, so none of these may be cleared alone.
void PaintQueue::ForgetCalls() {
    states_.clear();
    stateSettings_.clear();
    calls_.clear();
    points_.clear();
    texts_.clear();
}

// From the last call back to the first, with the pixels later calls paint: an opaque call
// whose every pixel is among them cannot be seen.
std::vector<bool> PaintQueue::VisibleCalls(const QImage& image) {
    const int32_t width = image.width(), height = image.height();
    // One byte per pixel, stored column by column, so that a vertical run is one contiguous
    // stretch that memchr and memset can handle at once.
    std::vector<uint8_t> painted(static_cast<size_t>(width) * static_cast<size_t>(height), 0);
    std::vector<bool> visible(calls_.size(), true);
    const Rect whole{0, 0, width, height};
    for (size_t i = calls_.size(); i-- > 0;) {
        const Call& call = calls_[i];
        const DrawState& state = states_[call.state];
        const Point* polygon = call.shape.kind == CallKind::Polygon ? &points_[call.extra] : nullptr;
        const ShapePixels* shape = pixels_.Of(state, call.shape, polygon);
        // Without known pixels the call stays visible and is not counted as covering anything,
        // which can only cause extra painting.
        if (!shape) continue;
        const Point origin = CallPixels::Origin(call.shape, polygon);
        const Rect bounds{shape->bounds.Left + origin.x, shape->bounds.Top + origin.y,
                          shape->bounds.Right + origin.x, shape->bounds.Bottom + origin.y};
        // Intersecting with the image keeps accepted bounds within painted. For a clip from 0 to
        // 100 the accepted range is 2 to 98.
        const Rect area = Shrunk(state.clip ? Intersect(*state.clip, whole) : whole, kClipMargin);
        if (shape->runs.empty()) {
            visible[i] = false;
            continue;
        }
        // A shape too near the clip's edge stays visible and marks nothing, because its real
        // pixels may differ from the known ones.
        if (!Inside(bounds, area)) continue;
        bool hidden = true;
        for (const ShapePixels::Run& run : shape->runs) {
            // At height 100, origin (10, 20) and a run with dx 2, top 0 and bottom 5, column
            // starts at 12 * 100 + 20 = 1220 and bytes 1220 to 1224 are tested. One zero byte
            // means a pixel no later call covers, so the call is seen. The run is marked even
            // then, for the calls before it.
            uint8_t* column = painted.data() + static_cast<size_t>(origin.x + run.dx) * height + origin.y;
            const size_t length = static_cast<size_t>(run.bottom - run.top);
            if (hidden && std::memchr(column + run.top, 0, length)) hidden = false;
            std::memset(column + run.top, 1, length);
        }
        visible[i] = !hidden;
    }
    return visible;
}

void PaintQueue::Play(QImage& image, bool leaveOutHidden) {
    if (calls_.empty()) return;
    const std::vector<bool> visible =
        leaveOutHidden ? VisibleCalls(image) : std::vector<bool>(calls_.size(), true);
    QPainter painter(&image);
    PainterState painterState(painter, true);
    // No state has this index, so the first visible call applies its state. After that, runs of
    // calls with the same index skip Apply altogether.
    uint32_t applied = UINT32_MAX;
    for (size_t i = 0; i < calls_.size(); ++i) {
        if (!visible[i]) continue;
        const Call& call = calls_[i];
        const DrawState& state = states_[call.state];
        if (call.state != applied) painterState.Apply(state);
        applied = call.state;
        const int32_t* v = call.shape.v;
        switch (call.shape.kind) {
            case CallKind::Line: PaintLine(painter, {v[0], v[1]}, {v[2], v[3]}); break;
            case CallKind::Polygon:
                PaintPolygon(painter, std::vector<Point>(points_.begin() + call.extra,
                                                         points_.begin() + call.extra + v[0]));
                break;
            case CallKind::RoundRect: PaintRoundRect(painter, {v[0], v[1], v[2], v[3]}, {v[4], v[5]}); break;
            case CallKind::Ellipse: PaintEllipse(painter, {v[0], v[1], v[2], v[3]}); break;
            case CallKind::Text:
                PaintText(painter, state, {v[0], v[1]}, texts_[call.extra], call.underline);
                break;
        }
    }
    ForgetCalls();
}

}  // namespace jxcharts::qt
