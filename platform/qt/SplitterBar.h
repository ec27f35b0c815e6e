#pragma once
// A bar the user drags to share room between two areas. While it is dragged a shadow bar follows
// the mouse; on release the bar reports where the shadow's leading edge was dropped, in its parent's
// pixels. The window clamps that position and lays itself out, moving the bar too.
#include <QWidget>

namespace jxqt {

class SplitterBar : public QWidget {
    Q_OBJECT
public:
    // `betweenColumns`: the bar stands between side-by-side areas and moves left and right.
    explicit SplitterBar(bool betweenColumns, QWidget* parent);

    bool BetweenColumns() const { return betweenColumns_; }
    void setBetweenColumns(bool betweenColumns);
    bool Dragging() const { return shadow_->isVisible(); }

signals:
    void Dropped(int position);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool betweenColumns_;
    QWidget* shadow_;
    QPoint grab_;
};

}  // namespace jxqt
