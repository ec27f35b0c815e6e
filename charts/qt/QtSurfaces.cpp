/*
 * Implements two drawing surfaces over the shared paint functions. The image surface puts its
 * calls in a PaintQueue and paints them at Flush, which also runs by itself when the queue is full
 * or a flood fill needs the pixels. The painter surface paints at once, setting the state up and
 * restoring the painter around each call.
 */
#include "charts/qt/QtSurfaces.h"

#include <cmath>
#include <vector>

#include "platform/qt/Colors.h"

namespace jxcharts::qt {

DeviceCaps CapsOf(const QPaintDevice& device) {
    return {device.widthMM(), device.heightMM(),    device.width(),
            device.height(),  device.logicalDpiX(), device.logicalDpiY()};
}

// The base is constructed before metrics_, so its constructor may keep the reference but not
// measure with it. The image is held by pointer and must outlive the surface.
QtImageSurface::QtImageSurface(QImage& image, int32_t dpi)
    : DrawSurface(metrics_), image_(&image), metrics_(&image), dpi_(dpi) {}

DeviceCaps QtImageSurface::Caps() const {
    // Millimetres follow from the surface's dpi, not from the image's own resolution: 960 pixels
    // at 96 dpi give 254.
    auto mm = [this](int pixels) { return static_cast<int32_t>(std::lround(pixels * 25.4 / dpi_)); };
    return {mm(image_->width()), mm(image_->height()), image_->width(), image_->height(), dpi_, dpi_};
}

namespace {
// Calls kept before they are painted; a longer pass is painted in parts of this size.
constexpr size_t kCallsPerPart = size_t{1} << 18;
}  // namespace

// The address decides: a state that is not the surface's own object, even an equal copy, gets
// version 0 and is compared in full by the queue.
QueuedState QtImageSurface::WithSettings(const DrawState& state) const {
    return {state, &state == &State() ? SettingsVersion() : 0};
}

void QtImageSurface::Queued() {
    // The notice goes out as the queue gets its first call, before anything is painted, and again
    // after each Flush. A repeat that the queue drops while it holds one call sends it once more.
    if (queue_.Count() == 1 && changed_) changed_();
    if (queue_.Count() >= kCallsPerPart) Flush();
}

void QtImageSurface::Flush() {
    // A null image cannot be painted on, so its calls are dropped instead of piling up.
    if (image_->isNull())
        queue_.Clear();
    else
        queue_.Play(*image_, leaveOutHidden_);
}

void QtImageSurface::DeviceLine(const DrawState& state, Point from, Point to) {
    queue_.Line(WithSettings(state), from, to);
    Queued();
}
void QtImageSurface::DevicePolygon(const DrawState& state, const std::vector<Point>& points) {
    queue_.Polygon(WithSettings(state), points);
    Queued();
}
void QtImageSurface::DeviceRoundRect(const DrawState& state, const Rect& rect, Size corner) {
    queue_.RoundRect(WithSettings(state), rect, corner);
    Queued();
}
void QtImageSurface::DeviceEllipse(const DrawState& state, const Rect& rect) {
    queue_.Ellipse(WithSettings(state), rect);
    Queued();
}
void QtImageSurface::DeviceText(const DrawState& state, Point at, std::string_view text, int underline) {
    queue_.Text(WithSettings(state), at, text, underline);
    Queued();
}

void QtImageSurface::DeviceFloodFill(const DrawState& state, Point seed, Color surfaceColor) {
    // The fill reads pixels, so the calls queued before it must be on the image first.
    Flush();
    Rect area{0, 0, image_->width(), image_->height()};
    if (state.clip) area = Intersect(area, *state.clip);
    if (!area.Contains(seed)) return;
    const QRgb target = jxqt::ToQColor(static_cast<uint32_t>(surfaceColor)).rgb() & 0xFFFFFF;
    const QRgb fill = jxqt::ToQColor(static_cast<uint32_t>(state.brush.Colour)).rgb();
    auto matches = [&](int x, int y) { return (image_->pixel(x, y) & 0xFFFFFF) == target; };
    // Filling with the colour being replaced has to stop here: filled pixels would go on matching
    // and the loop would never end.
    if (!matches(seed.x, seed.y) || (fill & 0xFFFFFF) == target) return;
    // An explicit stack, so a large area cannot exhaust the call stack. Neighbours are pushed
    // untested and checked when popped; one pushed several times is painted once, as it no longer
    // matches afterwards.
    std::vector<Point> pending{seed};
    while (!pending.empty()) {
        Point p = pending.back();
        pending.pop_back();
        if (!area.Contains(p) || !matches(p.x, p.y)) continue;
        image_->setPixel(p.x, p.y, fill);
        pending.push_back({p.x + 1, p.y});
        pending.push_back({p.x - 1, p.y});
        pending.push_back({p.x, p.y + 1});
        pending.push_back({p.x, p.y - 1});
    }
    // The fill bypasses the queue, so it sends its own notice.
    if (changed_) changed_();
}

// The device is read here, so the painter should already be begun; before that it has none, and
// text is measured with Qt's default metrics.
QtPainterSurface::QtPainterSurface(QPainter& painter)
    : DrawSurface(metrics_), painter_(&painter), metrics_(painter.device()) {}

DeviceCaps QtPainterSurface::Caps() const {
    return CapsOf(*painter_->device());
}

template <class Paint>
void QtPainterSurface::Draw(const DrawState& state, Paint paint) {
    // Calls on a painter that never began or has ended are dropped, which lets a document that
    // failed to open still be drawn to.
    if (!painter_->isActive()) return;
    painter_->save();
    ApplyState(*painter_, state, false);
    paint(*painter_);
    painter_->restore();
}

void QtPainterSurface::DeviceLine(const DrawState& state, Point from, Point to) {
    Draw(state, [&](QPainter& p) { PaintLine(p, from, to); });
}
void QtPainterSurface::DevicePolygon(const DrawState& state, const std::vector<Point>& points) {
    Draw(state, [&](QPainter& p) { PaintPolygon(p, points); });
}
void QtPainterSurface::DeviceRoundRect(const DrawState& state, const Rect& rect, Size corner) {
    Draw(state, [&](QPainter& p) { PaintRoundRect(p, rect, corner); });
}
void QtPainterSurface::DeviceEllipse(const DrawState& state, const Rect& rect) {
    Draw(state, [&](QPainter& p) { PaintEllipse(p, rect); });
}
void QtPainterSurface::DeviceText(const DrawState& state, Point at, std::string_view text, int underline) {
    Draw(state, [&](QPainter& p) { PaintText(p, state, at, text, underline); });
}

}  // namespace jxcharts::qt
