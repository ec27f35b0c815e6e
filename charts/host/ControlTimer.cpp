/*
 * Keeps at most one event-loop timer running, replacing it whenever the interval or the enabled
 * state is set.
 */
#include "charts/host/ControlTimer.h"

#include "platform/vb/Error.h"

namespace jxcharts {

void ControlTimer::setInterval(int32_t ms) {
    if (ms < 0) throw vb::Error(vb::err::InvalidPropertyValue);
    interval_ = ms;
    Restart();
}

void ControlTimer::setEnabled(bool enabled) {
    enabled_ = enabled;
    Restart();
}

void ControlTimer::Restart() {
    Stop();
    if (enabled_ && interval_ > 0) id_ = ui::StartTimer(interval_, [this] { Timer.Raise(); });
}

void ControlTimer::Stop() {
    if (id_ != 0) ui::StopTimer(id_);
    // Zero means no timer, so Stop can be called repeatedly.
    id_ = 0;
}

}  // namespace jxcharts
