#pragma once
// A surface that draws nothing and keeps every drawing call with its resolved coordinates and
// state. Tests read the calls; a chart that writes a picture takes them as one.
#include <vector>

#include "charts/surface/DrawSurface.h"
#include "charts/surface/Picture.h"

namespace jxcharts {

class RecordingSurface : public DrawSurface {
public:
    // A screen-like device of the given size at 96 pixels per inch.
    explicit RecordingSurface(const TextMetrics& metrics, Size size = {800, 600});
    RecordingSurface(const TextMetrics& metrics, Size size, DeviceCaps caps);

    const std::vector<DrawCall>& Calls() const { return calls_; }
    void ClearCalls() { calls_.clear(); }
    // The calls so far as a picture of the surface's size.
    Picture TakePicture() const { return {size_.cx, size_.cy, calls_}; }
    DeviceCaps Caps() const override { return caps_; }

    // A device of that size and resolution: millimetres follow from the pixels.
    static DeviceCaps CapsFor(Size size, int32_t dpi);

protected:
    void DeviceLine(const DrawState& state, Point from, Point to) override;
    void DevicePolygon(const DrawState& state, const std::vector<Point>& points) override;
    void DeviceRoundRect(const DrawState& state, const Rect& rect, Size corner) override;
    void DeviceEllipse(const DrawState& state, const Rect& rect) override;
    void DeviceText(const DrawState& state, Point at, std::string_view text, int underline) override;
    void DeviceFloodFill(const DrawState& state, Point seed, Color surfaceColor) override;

private:
    DrawCall& Add(DrawOp op, const DrawState& state, std::vector<Point> points);

    Size size_;
    DeviceCaps caps_;
    std::vector<DrawCall> calls_;
};

}  // namespace jxcharts
