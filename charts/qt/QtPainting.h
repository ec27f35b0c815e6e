#pragma once
// One drawing call of a surface, painted with QPainter: the state's pen, brush, font, modes and
// clip are applied for that call only.
#include <QFont>
#include <QPaintDevice>
#include <QPainter>
#include <vector>

#include "charts/surface/DrawObjects.h"
#include "charts/surface/TextMetrics.h"

namespace jxcharts::qt {

QFont ToQFont(const Font& font);

// Text measured with Qt's metrics of the fonts on a paint device.
class QtTextMetrics : public TextMetrics {
public:
    explicit QtTextMetrics(QPaintDevice* device = nullptr) : device_(device) {}
    Size Extent(const Font& font, std::string_view text) const override;
    int32_t AverageCharWidth(const Font& font) const override;
    QPaintDevice* Device() const { return device_; }

private:
    QPaintDevice* device_;
};

// Sets the painter up for one call. rasterTarget: the painter draws on an image, where the XOR
// mix mode is possible.
void ApplyState(QPainter& painter, const DrawState& state, bool rasterTarget);

void PaintLine(QPainter& painter, Point from, Point to);
void PaintPolygon(QPainter& painter, const std::vector<Point>& points);
void PaintRoundRect(QPainter& painter, const Rect& rect, Size corner);
void PaintEllipse(QPainter& painter, const Rect& rect);
void PaintText(QPainter& painter, const DrawState& state, Point at, std::string_view text, int underline);

}  // namespace jxcharts::qt
