/*
 * Filters the widget's enter and leave events and calls enter_ or exit_ when the state in inside_
 * changes in user mode.
 */
#include "charts/qt/MousePresence.h"

#include <QEvent>
#include <QWidget>

namespace jxcharts::qt {

MousePresence::MousePresence(QWidget& widget, std::function<bool()> userMode, std::function<void()> enter,
                             std::function<void()> exit)
    : QObject(&widget), userMode_(std::move(userMode)), enter_(std::move(enter)), exit_(std::move(exit)) {
    widget.installEventFilter(this);
}

bool MousePresence::eventFilter(QObject* watched, QEvent* event) {
    const bool entering = event->type() == QEvent::Enter;
    const bool leaving = event->type() == QEvent::Leave;
    // A crossing outside user mode leaves inside_ as it was: after an unreported enter, the leave
    // raises no exit either.
    if ((entering || leaving) && entering != inside_ && userMode_()) {
        inside_ = entering;
        entering ? enter_() : exit_();
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace jxcharts::qt
