/*
 * Runs at most one event-loop timer at a time, with its non-zero id serving as the running state.
 */
#include "scheduler/LoopTimer.h"

#include <utility>

namespace sched {

void LoopTimer::setInterval(int ms) {
    interval_ = ms;
    if (Enabled()) {
        Stop();
        Start();
    }
}

void LoopTimer::Start() {
    if (Enabled()) return;
    id_ = ui::StartTimer(interval_, [this] { handler_(); });
}

void LoopTimer::Stop() {
    if (!Enabled()) return;
    // The id is cleared before StopTimer is called, so Enabled() is already false during that
    // call.
    ui::StopTimer(std::exchange(id_, 0));
}

}  // namespace sched
