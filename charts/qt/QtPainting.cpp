/*
 * Translates drawing states and shapes into QPainter settings and calls. ApplyState sets a painter
 * up completely, while PainterState does so once and afterwards sets just the parts that changed.
 * The Paint functions expect a painter already set up in one of these ways; PaintText also reads
 * the state, for the colours and angle of the text. Measuring and painting both build their fonts
 * with ToQFont, so sizes agree with what is drawn.
 */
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

// A style without a case here is drawn as a solid line.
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

QFontMetricsF FontMetricsOn(const Font& font, QPaintDevice* device) {
    return device ? QFontMetricsF(ToQFont(font), device) : QFontMetricsF(ToQFont(font));
}
}  // namespace

QFont ToQFont(const Font& font) {
    QFont q(jxqt::FromAnsi(font.FaceName));
    // The sign of the height is ignored, so -16 and 16 both give 16 pixels. Zero becomes 1,
    // because Qt accepts only sizes above zero.
    q.setPixelSize(std::max(1, std::abs(font.Height)));
    // Weight 0 stands for normal; other values are held to 100 to 900, so 1000 becomes 900.
    q.setWeight(static_cast<QFont::Weight>(std::clamp(font.Weight == 0 ? FW_NORMAL : font.Weight, 100, 900)));
    q.setItalic(font.Italic);
    q.setUnderline(font.Underline);
    q.setStrikeOut(font.StrikeOut);
    return q;
}

// The reference holds until a different font is asked for, which replaces the metrics in place.
const QFontMetricsF& QtTextMetrics::MetricsOf(const Font& font) const {
    if (!lastFont_ || *lastFont_ != font) {
        lastMetrics_.emplace(FontMetricsOn(font, device_));
        lastFont_ = font;
    }
    return *lastMetrics_;
}

Size QtTextMetrics::Extent(const Font& font, std::string_view text) const {
    const QFontMetricsF& metrics = MetricsOf(font);
    // Rounded up so that the text fits its extent: an advance of 41.2 gives 42.
    return {static_cast<int32_t>(std::ceil(metrics.horizontalAdvance(jxqt::FromAnsi(std::string(text))))),
            static_cast<int32_t>(std::ceil(metrics.height()))};
}

int32_t QtTextMetrics::AverageCharWidth(const Font& font) const {
    // Rounded to the nearest pixel but never 0: 6.4 gives 6, and 0.3 gives 1.
    return std::max(1, static_cast<int32_t>(std::lround(MetricsOf(font).averageCharWidth())));
}

namespace {
void SetPen(QPainter& painter, const jxcharts::Pen& p) {
    // Widths of 0 and 1 both give a one-pixel pen with flat caps and mitred corners; from 2 on,
    // ends and corners are round.
    const bool wide = p.Width > 1;
    QPen pen(Colour(p.Colour), std::max(1, p.Width), QtPenStyle(p.Style), wide ? Qt::RoundCap : Qt::FlatCap,
             wide ? Qt::RoundJoin : Qt::MiterJoin);
    painter.setPen(p.Style == PS_NULL ? QPen(Qt::NoPen) : pen);
}
void SetBrush(QPainter& painter, const Brush& brush) {
    painter.setBrush(brush.Hollow ? QBrush(Qt::NoBrush) : QBrush(Colour(brush.Colour)));
}
void SetBackground(QPainter& painter, const DrawState& state) {
    painter.setBackground(QBrush(Colour(state.backgroundColor)));
    painter.setBackgroundMode(state.backgroundMode == BackgroundMode::Opaque ? Qt::OpaqueMode
                                                                             : Qt::TransparentMode);
}
// setClipRect replaces the earlier clip and turns clipping back on, so states with and without a
// clip can follow each other in any order.
void SetClip(QPainter& painter, const std::optional<Rect>& clip) {
    if (clip)
        painter.setClipRect(QRect(clip->Left, clip->Top, clip->Width(), clip->Height()));
    else
        painter.setClipping(false);
}
// Off an image, an XOR pen is drawn as an ordinary one.
void SetMix(QPainter& painter, RasterOp op, bool rasterTarget) {
    painter.setCompositionMode(rasterTarget && op == RasterOp::XorPen
                                   ? QPainter::RasterOp_SourceXorDestination
                                   : QPainter::CompositionMode_SourceOver);
}
}  // namespace

void ApplyState(QPainter& painter, const DrawState& state, bool rasterTarget) {
    // Smoothed edges would blend with what lies below, and painting the same shape twice would
    // then change pixels, which PaintQueue counts on not happening.
    painter.setRenderHint(QPainter::Antialiasing, false);
    SetPen(painter, state.pen);
    SetBrush(painter, state.brush);
    painter.setFont(ToQFont(state.font));
    SetBackground(painter, state);
    SetClip(painter, state.clip);
    SetMix(painter, state.rasterOp, rasterTarget);
}

PainterState::PainterState(QPainter& painter, bool rasterTarget)
    : painter_(painter), rasterTarget_(rasterTarget) {}

// The first call sets everything, as the painter's own settings are unknown. Later calls trust
// current_, so nothing else may leave the painter changed in between; PaintText restores what it
// alters for this reason.
void PainterState::Apply(const DrawState& state) {
    if (!current_) {
        ApplyState(painter_, state, rasterTarget_);
        current_ = state;
        return;
    }
    DrawState& was = *current_;
    if (state.pen != was.pen) SetPen(painter_, state.pen);
    if (state.brush != was.brush) SetBrush(painter_, state.brush);
    if (state.font != was.font) painter_.setFont(ToQFont(state.font));
    if (state.backgroundColor != was.backgroundColor || state.backgroundMode != was.backgroundMode)
        SetBackground(painter_, state);
    if (state.clip != was.clip) SetClip(painter_, state.clip);
    if (state.rasterOp != was.rasterOp) SetMix(painter_, state.rasterOp, rasterTarget_);
    was = state;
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
    // The outline covers one pixel more than the width passed, hence the minus one: Left 10 and
    // Right 20 pass width 9 and paint columns 10 to 19 with a one-pixel pen. The corner is a full
    // width and height while Qt takes radii, so 8 becomes 4.
    painter.drawRoundedRect(QRectF(rect.Left, rect.Top, rect.Width() - 1, rect.Height() - 1), corner.cx / 2.0,
                            corner.cy / 2.0);
}

void PaintEllipse(QPainter& painter, const Rect& rect) {
    painter.drawEllipse(QRectF(rect.Left, rect.Top, rect.Width() - 1, rect.Height() - 1));
}

void PaintText(QPainter& painter, const DrawState& state, Point at, std::string_view text, int underline) {
    const QString shown = jxqt::FromAnsi(std::string(text));
    // Measured with the painter's current font, so the state's font must have been applied before.
    const QFontMetricsF metrics(painter.font(), painter.device());
    painter.save();
    painter.translate(at.x, at.y);
    // Escapement counts tenths of a degree counterclockwise, while Qt turns clockwise for positive
    // angles: 900 becomes -90 and the text runs upward.
    painter.rotate(-state.font.Escapement / 10.0);
    if (state.backgroundMode == BackgroundMode::Opaque)
        painter.fillRect(QRectF(0, 0, metrics.horizontalAdvance(shown), metrics.height()),
                         Colour(state.backgroundColor));
    // The opaque box is filled by hand above, to the full text height, so the painter's own
    // background is switched off for the characters.
    painter.setPen(QPen(Colour(state.textColor)));
    painter.setBackgroundMode(Qt::TransparentMode);
    // The point given is the top left of the text but Qt draws from the baseline, so the text is
    // moved down by the ascent.
    painter.drawText(QPointF(0, metrics.ascent()), shown);
    // The position counts characters from 0, and one outside the text, such as -1, draws no line.
    // For 0 the line runs from 0 to the width of the first character.
    if (underline >= 0 && underline < shown.size()) {
        const double x0 = metrics.horizontalAdvance(shown.left(underline));
        const double x1 = x0 + metrics.horizontalAdvance(shown.mid(underline, 1));
        const double y = metrics.ascent() + 1;
        painter.drawLine(QPointF(x0, y), QPointF(x1, y));
    }
    painter.restore();
}

}  // namespace jxcharts::qt
