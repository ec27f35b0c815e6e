#pragma once
// A box that may only be left once its text passes a check: when the focus leaves and the check
// refuses (it shows its own message, if any), the focus goes back to the box.
#include <QObject>
#include <functional>

class QWidget;

namespace jxcapture::qt {

class LeaveCheck : public QObject {
public:
    LeaveCheck(QWidget& box, std::function<bool()> check);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& box_;
    std::function<bool()> check_;
    bool checking_ = false;
};

// Runs `onFocus` each time the widget gets the focus.
class FocusWatch : public QObject {
public:
    FocusWatch(QWidget& widget, std::function<void()> onFocus);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void()> onFocus_;
};

}  // namespace jxcapture::qt
