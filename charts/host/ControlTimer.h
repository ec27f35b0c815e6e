#pragma once
// A control's timer: Interval in milliseconds, Enabled, and the Timer event. It runs on the
// thread's event loop (the window layer's, or the headless one that DoEvents drives).
#include <cstdint>

#include "platform/com/Event.h"
#include "platform/ui/EventLoop.h"

namespace jxcharts {

class ControlTimer {
public:
    ControlTimer() = default;
    ~ControlTimer() { Stop(); }
    ControlTimer(const ControlTimer&) = delete;
    ControlTimer& operator=(const ControlTimer&) = delete;

    int32_t Interval() const { return interval_; }
    // 0 stops the timer, below 0 raises 380; a running timer restarts with the new interval.
    void setInterval(int32_t ms);
    bool Enabled() const { return enabled_; }
    void setEnabled(bool enabled);

    com::Event<> Timer;

private:
    void Restart();
    void Stop();

    int32_t interval_ = 0;
    bool enabled_ = false;
    ui::TimerId id_ = 0;
};

}  // namespace jxcharts
