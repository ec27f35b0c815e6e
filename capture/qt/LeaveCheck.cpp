#include "capture/qt/LeaveCheck.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace jxcapture::qt {

LeaveCheck::LeaveCheck(QWidget& box, std::function<bool()> check)
    : QObject(&box), box_(box), check_(std::move(check)) {
    box.installEventFilter(this);
}

bool LeaveCheck::eventFilter(QObject*, QEvent* event) {
    // A message box shown by the check takes the focus itself; that loss is not a second leave.
    if (event->type() == QEvent::FocusOut && !checking_) {
        checking_ = true;
        const bool passed = check_();
        checking_ = false;
        if (!passed) QTimer::singleShot(0, &box_, [this] { box_.setFocus(); });
    }
    return false;
}

FocusWatch::FocusWatch(QWidget& widget, std::function<void()> onFocus)
    : QObject(&widget), onFocus_(std::move(onFocus)) {
    widget.installEventFilter(this);
}

bool FocusWatch::eventFilter(QObject*, QEvent* event) {
    if (event->type() == QEvent::FocusIn) onFocus_();
    return false;
}

}  // namespace jxcapture::qt
