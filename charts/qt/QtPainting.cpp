#include "charts/qt/QtPainting.h"

#include <QFontMetricsF>
#include <QPolygon>
#include <cmath>
#include <cstdlib>

#include "platform/qt/Colors.h"
#include "platform/qt/Text.h"

namespace jxcharts::qt {

namespace {
QColor Colour(Color c) {
    return jxqt::ToQColor(static_cast<uint32_t>(c));
}

Qt::PenStyle QtPenStyle(PenStyle style) {
    switch (style) {
        case PS_DASH: return Qt::DashLine;
        case PS_DOT: return Qt::DotLine;
        case PS_DASHDOT: return Qt::DashDotLine;
        case PS_DASHDOTDOT: return Qt::DashDotDotLine;
        case PS_NULL: return Qt::NoPen;
        default: return Qt::SolidLine;
    }
}

QFontMetricsF MetricsOf(const Font& font, QPaintDevice* device) {
    return device ? QFontMetricsF(ToQFont(font), device) : QFontMetricsF(ToQFont(font));
}
}  // namespace

QFont ToQFont(const Font& font) {
    QFont q(jxqt::FromAnsi(font.FaceName));
    q.setPixelSize(std::max(1, std::abs(font.Height)));
    q.setWeight(static_cast<QFont::Weight>(std::clamp(font.Weight == 0 ? FW_NORMAL : font.Weight, 100, 900)));
    q.setItalic(font.Italic);
    q.setUnderline(font.Underline);
    q.setStrikeOut(font.StrikeOut);
    return q;
}

Size QtTextMetrics::Extent(const Font& font, std::string_view text) const {
    QFontMetricsF metrics = MetricsOf(font, device_);
    return {static_cast<int32_t>(std::ceil(metrics.horizontalAdvance(jxqt::FromAnsi(std::string(text))))),
            static_cast<int32_t>(std::ceil(metrics.height()))};
}

int32_t QtTextMetrics::AverageCharWidth(const Font& font) const {
    return std::max(1, static_cast<int32_t>(std::lround(MetricsOf(font, device_).averageCharWidth())));
}

void ApplyState(QPainter& painter, const DrawState& state, bool rasterTarget) {
    painter.setRenderHint(QPainter::Antialiasing, false);
    const bool wide = state.pen.Width > 1;
    QPen pen(Colour(state.pen.Colour), std::max(1, state.pen.Width), QtPenStyle(state.pen.Style),
             wide ? Qt::RoundCap : Qt::FlatCap, wide ? Qt::RoundJoin : Qt::MiterJoin);
    painter.setPen(state.pen.Style == PS_NULL ? QPen(Qt::NoPen) : pen);
    painter.setBrush(state.brush.Hollow ? QBrush(Qt::NoBrush) : QBrush(Colour(state.brush.Colour)));
    painter.setFont(ToQFont(state.font));
    painter.setBackground(QBrush(Colour(state.backgroundColor)));
    painter.setBackgroundMode(state.backgroundMode == BackgroundMode::Opaque ? Qt::OpaqueMode
                                                                             : Qt::TransparentMode);
    if (state.clip)
        painter.setClipRect(
            QRect(state.clip->Left, state.clip->Top, state.clip->Width(), state.clip->Height()));
    else
        painter.setClipping(false);
    painter.setCompositionMode(rasterTarget && state.rasterOp == RasterOp::XorPen
                                   ? QPainter::RasterOp_SourceXorDestination
                                   : QPainter::CompositionMode_SourceOver);
}

void PaintLine(QPainter& painter, Point from, Point to) {
    // One-pixel pens have flat caps, which leave out the end point.
    painter.drawLine(from.x, from.y, to.x, to.y);
}

void PaintPolygon(QPainter& painter, const std::vector<Point>& points) {
    QPolygon polygon;
    for (Point p : points) polygon << QPoint(p.x, p.y);
    painter.drawPolygon(polygon);
}

void PaintRoundRect(QPainter& painter, const Rect& rect, Size corner) {
    painter.drawRoundedRect(QRectF(rect.Left, rect.Top, rect.Width() - 1, rect.Height() - 1), corner.cx / 2.0,
                            corner.cy / 2.0);
}

void PaintEllipse(QPainter& painter, const Rect& rect) {
    painter.drawEllipse(QRectF(rect.Left, rect.Top, rect.Width() - 1, rect.Height() - 1));
}

void PaintText(QPainter& painter, const DrawState& state, Point at, std::string_view text, int underline) {
    const QString shown = jxqt::FromAnsi(std::string(text));
    const QFontMetricsF metrics(painter.font(), painter.device());
    painter.save();
    painter.translate(at.x, at.y);
    painter.rotate(-state.font.Escapement / 10.0);
    if (state.backgroundMode == BackgroundMode::Opaque)
        painter.fillRect(QRectF(0, 0, metrics.horizontalAdvance(shown), metrics.height()),
                         Colour(state.backgroundColor));
    painter.setPen(QPen(Colour(state.textColor)));
    painter.setBackgroundMode(Qt::TransparentMode);
    painter.drawText(QPointF(0, metrics.ascent()), shown);
    if (underline >= 0 && underline < shown.size()) {
        const double x0 = metrics.horizontalAdvance(shown.left(underline));
        const double x1 = x0 + metrics.horizontalAdvance(shown.mid(underline, 1));
        const double y = metrics.ascent() + 1;
        painter.drawLine(QPointF(x0, y), QPointF(x1, y));
    }
    painter.restore();
}

}  // namespace jxcharts::qt
