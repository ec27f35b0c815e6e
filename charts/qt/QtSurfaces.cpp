#include "charts/qt/QtSurfaces.h"

#include <cmath>
#include <vector>

#include "platform/qt/Colors.h"

namespace jxcharts::qt {

DeviceCaps CapsOf(const QPaintDevice& device) {
    return {device.widthMM(), device.heightMM(),    device.width(),
            device.height(),  device.logicalDpiX(), device.logicalDpiY()};
}

QtImageSurface::QtImageSurface(QImage& image, int32_t dpi)
    : DrawSurface(metrics_), image_(&image), metrics_(&image), dpi_(dpi) {}

DeviceCaps QtImageSurface::Caps() const {
    auto mm = [this](int pixels) { return static_cast<int32_t>(std::lround(pixels * 25.4 / dpi_)); };
    return {mm(image_->width()), mm(image_->height()), image_->width(), image_->height(), dpi_, dpi_};
}

template <class Paint>
void QtImageSurface::Draw(const DrawState& state, Paint paint) {
    if (image_->isNull()) return;
    {
        QPainter painter(image_);
        ApplyState(painter, state, true);
        paint(painter);
    }
    if (changed_) changed_();
}

void QtImageSurface::DeviceLine(const DrawState& state, Point from, Point to) {
    Draw(state, [&](QPainter& p) { PaintLine(p, from, to); });
}
void QtImageSurface::DevicePolygon(const DrawState& state, const std::vector<Point>& points) {
    Draw(state, [&](QPainter& p) { PaintPolygon(p, points); });
}
void QtImageSurface::DeviceRoundRect(const DrawState& state, const Rect& rect, Size corner) {
    Draw(state, [&](QPainter& p) { PaintRoundRect(p, rect, corner); });
}
void QtImageSurface::DeviceEllipse(const DrawState& state, const Rect& rect) {
    Draw(state, [&](QPainter& p) { PaintEllipse(p, rect); });
}
void QtImageSurface::DeviceText(const DrawState& state, Point at, std::string_view text, int underline) {
    Draw(state, [&](QPainter& p) { PaintText(p, state, at, text, underline); });
}

void QtImageSurface::DeviceFloodFill(const DrawState& state, Point seed, Color surfaceColor) {
    Rect area{0, 0, image_->width(), image_->height()};
    if (state.clip) area = Intersect(area, *state.clip);
    if (!area.Contains(seed)) return;
    const QRgb target = jxqt::ToQColor(static_cast<uint32_t>(surfaceColor)).rgb() & 0xFFFFFF;
    const QRgb fill = jxqt::ToQColor(static_cast<uint32_t>(state.brush.Colour)).rgb();
    auto matches = [&](int x, int y) { return (image_->pixel(x, y) & 0xFFFFFF) == target; };
    if (!matches(seed.x, seed.y) || (fill & 0xFFFFFF) == target) return;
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
    if (changed_) changed_();
}

QtPainterSurface::QtPainterSurface(QPainter& painter)
    : DrawSurface(metrics_), painter_(&painter), metrics_(painter.device()) {}

DeviceCaps QtPainterSurface::Caps() const {
    return CapsOf(*painter_->device());
}

template <class Paint>
void QtPainterSurface::Draw(const DrawState& state, Paint paint) {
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
