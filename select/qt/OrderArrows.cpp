/*
 * Draws one widget as two push buttons with arrows and turns a left-button press into a position
 * and length for the owner. down_ links the two halves of the work: the mouse handlers set it and
 * ask for a repaint, and paintEvent draws that half sunken. The widget moves nothing itself; the
 * owner decides the direction in its pressed callback.
 */
#include "select/qt/OrderArrows.h"

#include <QMouseEvent>
#include <QStyleOption>
#include <QStylePainter>

namespace jxselect::qt {

OrderArrows::OrderArrows(Qt::Orientation orientation, QWidget* parent)
    : QWidget(parent), orientation_(orientation) {}

void OrderArrows::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    const bool across = orientation_ == Qt::Horizontal;
    const QRect whole = rect();
    const QRect first = across ? QRect(0, 0, whole.width() / 2, whole.height())
                               : QRect(0, 0, whole.width(), whole.height() / 2);
    // The second half takes the rest, so an odd size leaves no gap: a width of 25 splits into 12
    // and 13.
    const QRect second = across ? QRect(first.width(), 0, whole.width() - first.width(), whole.height())
                                : QRect(0, first.height(), whole.width(), whole.height() - first.height());
    const QStyle::PrimitiveElement arrows[2] = {
        across ? QStyle::PE_IndicatorArrowLeft : QStyle::PE_IndicatorArrowUp,
        across ? QStyle::PE_IndicatorArrowRight : QStyle::PE_IndicatorArrowDown};
    const QRect halves[2] = {first, second};
    for (int i = 0; i < 2; ++i) {
        QStyleOptionButton button;
        button.initFrom(this);
        button.rect = halves[i];
        // Between presses down_ is -1, which matches neither index, so both halves are drawn
        // raised.
        button.state |= down_ == i ? QStyle::State_Sunken : QStyle::State_Raised;
        painter.drawPrimitive(QStyle::PE_PanelButtonCommand, button);
        QStyleOption arrow;
        arrow.initFrom(this);
        arrow.rect = halves[i].adjusted(3, 3, -3, -3);
        painter.drawPrimitive(arrows[i], arrow);
    }
}

void OrderArrows::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
    const bool across = orientation_ == Qt::Horizontal;
    const int position = across ? event->position().toPoint().x() : event->position().toPoint().y();
    const int length = across ? width() : height();
    // Doubling avoids rounding the middle: with a length of 30, position 14 is in the first half
    // and 15 in the second.
    down_ = position * 2 < length ? 0 : 1;
    update();
    // The callback is optional, and calling an empty std::function would throw.
    if (pressed) pressed(position, length);
}

void OrderArrows::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return QWidget::mouseReleaseEvent(event);
    down_ = -1;
    update();
    if (released) released();
}

}  // namespace jxselect::qt
