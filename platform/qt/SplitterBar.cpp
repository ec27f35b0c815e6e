/*
 * Turns a left-button drag on the bar into one Dropped signal. The press notes where the bar was
 * grabbed and lays the shadow over it, moves shift the shadow along one axis, and the release
 * hides it and reports its edge. The bar itself stays put throughout, and the shadow's visibility
 * is the only record that a drag is going on.
 */
#include "platform/qt/SplitterBar.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPalette>

namespace jxqt {

// The shadow is a child of the bar's parent, not of the bar, so it can leave the bar's area and
// shares its coordinates.
SplitterBar::SplitterBar(bool betweenColumns, QWidget* parent)
    : QWidget(parent), betweenColumns_(betweenColumns), shadow_(new QWidget(parent)) {
    setBetweenColumns(betweenColumns);
    shadow_->setObjectName("PicSplit");
    shadow_->setAutoFillBackground(true);
    QPalette palette = shadow_->palette();
    palette.setColor(QPalette::Window, palette.color(QPalette::Dark));
    shadow_->setPalette(palette);
    shadow_->hide();
}

void SplitterBar::setBetweenColumns(bool betweenColumns) {
    betweenColumns_ = betweenColumns;
    setCursor(betweenColumns ? Qt::SplitHCursor : Qt::SplitVCursor);
}

void SplitterBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Button));
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void SplitterBar::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    grab_ = event->position().toPoint();
    shadow_->setGeometry(geometry());
    shadow_->raise();
    shadow_->show();
}

void SplitterBar::mouseMoveEvent(QMouseEvent* event) {
    if (!Dragging()) return;
    // Mouse positions are relative to the bar, which does not move, so this is the whole distance
    // since the press: a bar at x 200 grabbed at 2 with the mouse now at 32 puts the shadow at
    // 230.
    const QPoint moved = event->position().toPoint() - grab_;
    QRect shadow = geometry();
    if (betweenColumns_)
        shadow.moveLeft(x() + moved.x());
    else
        shadow.moveTop(y() + moved.y());
    shadow_->setGeometry(shadow);
}

void SplitterBar::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !Dragging()) return;
    // The last position is taken before hiding, since mouseMoveEvent ignores moves once the shadow
    // is hidden.
    mouseMoveEvent(event);
    shadow_->hide();
    emit Dropped(betweenColumns_ ? shadow_->x() : shadow_->y());
}

}  // namespace jxqt
