#pragma once
// The Qt drawing surfaces: an image (the back image of a control, repainted to its widget), and
// any paint device with a painter that lasts across calls (a PDF printer, an SVG generator).
#include <QImage>
#include <QPainter>
#include <functional>

#include "charts/qt/PaintQueue.h"
#include "charts/qt/QtPainting.h"
#include "charts/surface/DrawSurface.h"

namespace jxcharts::qt {

// Draws into an image. The calls are kept and painted with one painter when the image is
// needed: Flush before the image is read, shown or replaced. XOR and flood fill work here.
class QtImageSurface : public DrawSurface {
public:
    QtImageSurface(QImage& image, int32_t dpi = 96);

    DeviceCaps Caps() const override;
    // Called when the image is about to change (a widget repaints).
    void SetChangedHandler(std::function<void()> changed) { changed_ = std::move(changed); }
    // Paints the calls made since the last flush onto the image.
    void Flush();
    // Forgets the calls not yet painted, for an image about to be painted over whole.
    void Discard() { queue_.Clear(); }
    // How many shapes the surface keeps the pixels of, from its last drawings.
    size_t KnownShapes() const { return queue_.KnownShapes(); }
    // False paints every call, also those that later calls hide; the image is the same.
    void SetLeaveOutHidden(bool leaveOut) { leaveOutHidden_ = leaveOut; }

protected:
    void DeviceLine(const DrawState& state, Point from, Point to) override;
    void DevicePolygon(const DrawState& state, const std::vector<Point>& points) override;
    void DeviceRoundRect(const DrawState& state, const Rect& rect, Size corner) override;
    void DeviceEllipse(const DrawState& state, const Rect& rect) override;
    void DeviceText(const DrawState& state, Point at, std::string_view text, int underline) override;
    void DeviceFloodFill(const DrawState& state, Point seed, Color surfaceColor) override;

private:
    // The state with the settings version when it is the surface's own.
    QueuedState WithSettings(const DrawState& state) const;
    void Queued();

    QImage* image_;
    QtTextMetrics metrics_;
    int32_t dpi_;
    std::function<void()> changed_;
    PaintQueue queue_;
    bool leaveOutHidden_ = true;
};

// Draws through a painter that the owner began on its device and ends when done.
class QtPainterSurface : public DrawSurface {
public:
    explicit QtPainterSurface(QPainter& painter);

    DeviceCaps Caps() const override;

protected:
    void DeviceLine(const DrawState& state, Point from, Point to) override;
    void DevicePolygon(const DrawState& state, const std::vector<Point>& points) override;
    void DeviceRoundRect(const DrawState& state, const Rect& rect, Size corner) override;
    void DeviceEllipse(const DrawState& state, const Rect& rect) override;
    void DeviceText(const DrawState& state, Point at, std::string_view text, int underline) override;
    // Vector devices keep no pixels to fill.
    void DeviceFloodFill(const DrawState&, Point, Color) override {}

private:
    template <class Paint>
    void Draw(const DrawState& state, Paint paint);

    QPainter* painter_;
    QtTextMetrics metrics_;
};

DeviceCaps CapsOf(const QPaintDevice& device);

}  // namespace jxcharts::qt
