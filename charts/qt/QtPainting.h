#pragma once
// One drawing call of a surface, painted with QPainter: the state's pen, brush, font, modes and
// clip are applied for that call only.
#include <QFont>
#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <optional>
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
    // The metrics of the font last asked about: texts are measured in runs of one font.
    const QFontMetricsF& MetricsOf(const Font& font) const;

    QPaintDevice* device_;
    mutable std::optional<Font> lastFont_;
    mutable std::optional<QFontMetricsF> lastMetrics_;
};

// Sets the painter up for one call. rasterTarget: the painter draws on an image, where the XOR
// mix mode is possible.
void ApplyState(QPainter& painter, const DrawState& state, bool rasterTarget);

// Keeps a painter set up through many calls: each part of the state (pen, brush, font, background,
// clip, mix mode) is set only when it differs from what the painter has.
class PainterState {
public:
    PainterState(QPainter& painter, bool rasterTarget);
    void Apply(const DrawState& state);

private:
    QPainter& painter_;
    bool rasterTarget_;
    std::optional<DrawState> current_;
};

void PaintLine(QPainter& painter, Point from, Point to);
void PaintPolygon(QPainter& painter, const std::vector<Point>& points);
void PaintRoundRect(QPainter& painter, const Rect& rect, Size corner);
void PaintEllipse(QPainter& painter, const Rect& rect);
void PaintText(QPainter& painter, const DrawState& state, Point at, std::string_view text, int underline);

}  // namespace jxcharts::qt
