#pragma once
// The banner picture across the top of the splash and About windows.
#include <QWidget>

namespace viewer::qt {

class Banner : public QWidget {
    Q_OBJECT
public:
    // heightTwips high, across the parent's width.
    Banner(QWidget* parent, int heightTwips);

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace viewer::qt
