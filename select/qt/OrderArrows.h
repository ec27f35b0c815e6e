#pragma once
// A pair of arrow buttons in one control, as an up-down control draws them: the half under the
// pointer at the press decides the direction, and the owner hears the press and the release.
#include <QWidget>
#include <functional>

namespace jxselect::qt {

class OrderArrows : public QWidget {
public:
    // Horizontal: left and right arrows; vertical: up and down.
    OrderArrows(Qt::Orientation orientation, QWidget* parent);

    // The press position along the control and the control's length in that direction.
    std::function<void(int position, int length)> pressed;
    std::function<void()> released;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    Qt::Orientation orientation_;
    int down_ = -1;  // 0 first half, 1 second half
};

}  // namespace jxselect::qt
