/*
 * Paints a status text above a progress bar with moving stripes. The setters only store a value;
 * painting reads all of them afresh, so their order does not matter. One timer, running while the
 * widget is shown, both moves the stripes and brings stored changes to the screen.
 */
#include "platform/qt/ProgressAnimation.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>

#include "platform/qt/Colors.h"

namespace jxqt {
namespace {

// The stripes move and a changed value or text shows once a frame: a caller that lets the
// event loop run after every record does not pay a repaint each time.
constexpr int kFrameMs = 250;
constexpr int kStripe = 12;

}  // namespace

ProgressAnimation::ProgressAnimation(QWidget* parent) : QWidget(parent) {
    setObjectName("ProgressAnimation");
    timer_.setInterval(kFrameMs);
    connect(&timer_, &QTimer::timeout, this, [this] {
        // The pattern repeats every 24 pixels, so wrapping the phase there shows no jump. At 2
        // pixels a frame one round takes 12 frames, or 3 seconds.
        phase_ = (phase_ + 2) % (2 * kStripe);
        update();
    });
}

void ProgressAnimation::Changed() {
    if (!timer_.isActive()) update();
}

void ProgressAnimation::setMin(int32_t value) {
    min_ = value;
    Changed();
}
void ProgressAnimation::setMax(int32_t value) {
    max_ = value;
    Changed();
}
void ProgressAnimation::setValue(int32_t value) {
    value_ = value;
    Changed();
}

double ProgressAnimation::Fraction() const {
    if (max_ <= min_) return 0;
    // Widened to double before subtracting, since a range over the whole of int32_t would
    // overflow. From 0 to 200, a value of 50 gives 0.25; 250 gives 1.25 and is held at 1.
    const double f = (static_cast<double>(value_) - min_) / (static_cast<double>(max_) - min_);
    return std::clamp(f, 0.0, 1.0);
}

void ProgressAnimation::setStatusText(const QString& text) {
    statusText_ = text;
    Changed();
}
void ProgressAnimation::setStatusTextAlignment(int alignment) {
    alignment_ = alignment;
    Changed();
}
void ProgressAnimation::setWindowBackColor(uint32_t color) {
    windowBackColor_ = color;
    Changed();
}
void ProgressAnimation::setCaptionBackColor(uint32_t color) {
    captionBackColor_ = color;
    Changed();
}

void ProgressAnimation::setBarShown(bool shown) {
    barShown_ = shown;
    Changed();
}

void ProgressAnimation::showEvent(QShowEvent*) {
    timer_.start();
}
// The phase is kept, so the stripes go on from where they stood when the widget is shown again.
void ProgressAnimation::hideEvent(QHideEvent*) {
    timer_.stop();
}

void ProgressAnimation::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect all = rect();
    painter.fillRect(all, ToQColor(windowBackColor_));

    // The text takes the upper part, the bar a band of the lower part.
    const int barHeight = std::clamp(all.height() / 4, 8, 24);
    const int margin = std::max(4, all.height() / 12);
    // QRect::bottom() is the last row inside, hence the + 1. For a height of 100 the bar is 24
    // high and the margin 8: the bar covers rows 68 to 91 and the caption gets the 64 rows from
    // the top.
    const QRect bar(all.left() + margin, all.bottom() - margin - barHeight + 1, all.width() - 2 * margin,
                    barHeight);
    const QRect caption(all.left(), all.top(), all.width(), bar.top() - all.top() - margin / 2);
    painter.fillRect(caption, ToQColor(captionBackColor_));
    int flags = Qt::AlignVCenter | Qt::TextWordWrap;
    flags |= alignment_ == AlignCenter  ? Qt::AlignHCenter
             : alignment_ == AlignRight ? Qt::AlignRight
                                        : Qt::AlignLeft;
    // Works on a copy, so that StatusText() still returns the text as it was set.
    QString text = statusText_;
    text.replace("\r\n", "\n");
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(caption.adjusted(margin, 0, -margin, 0), flags, text);

    if (!barShown_) return;
    painter.setPen(palette().color(QPalette::Mid));
    painter.setBrush(palette().color(QPalette::Base));
    // A one-pixel outline is drawn one pixel beyond the rectangle's width and height, so both are
    // reduced to keep it inside the bar.
    painter.drawRect(bar.adjusted(0, 0, -1, -1));
    const QRect filled(bar.left() + 1, bar.top() + 1, static_cast<int>((bar.width() - 2) * Fraction()),
                       bar.height() - 2);
    if (filled.width() <= 0) return;
    const QColor fill = palette().color(QPalette::Highlight);
    painter.fillRect(filled, fill);
    // Moving stripes show the work is alive.
    painter.save();
    painter.setClipRect(filled);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill.lighter(130));
    // Starts one slant and one full period left of the fill, so that no phase leaves a gap at the
    // left edge; the clip cuts off what sticks out. Each stripe leans right by the fill's height,
    // which makes 45 degrees.
    for (int x = filled.left() - filled.height() - 2 * kStripe + phase_; x < filled.right();
         x += 2 * kStripe) {
        QPainterPath stripe;
        stripe.moveTo(x, filled.bottom() + 1);
        stripe.lineTo(x + kStripe, filled.bottom() + 1);
        stripe.lineTo(x + kStripe + filled.height(), filled.top());
        stripe.lineTo(x + filled.height(), filled.top());
        stripe.closeSubpath();
        painter.drawPath(stripe);
    }
    painter.restore();
}

}  // namespace jxqt
