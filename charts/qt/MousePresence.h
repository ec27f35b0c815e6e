#pragma once
// Tells a control when the pointer comes over its window and when it leaves: one enter and one
// exit per crossing, and none while the container is designing its form.
#include <QObject>
#include <functional>

class QWidget;

namespace jxcharts::qt {

class MousePresence : public QObject {
public:
    // userMode is asked at each crossing; enter and exit are the control's event raisers.
    MousePresence(QWidget& widget, std::function<bool()> userMode, std::function<void()> enter,
                  std::function<void()> exit);

    bool Inside() const { return inside_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<bool()> userMode_;
    std::function<void()> enter_, exit_;
    bool inside_ = false;
};

}  // namespace jxcharts::qt
