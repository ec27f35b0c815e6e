#pragma once
// A form timer on the event loop: an interval, on or off, and its handler.
#include <functional>
#include <utility>

#include "platform/ui/EventLoop.h"

namespace sched {

class LoopTimer {
public:
    explicit LoopTimer(std::function<void()> handler) : handler_(std::move(handler)) {}
    ~LoopTimer() { Stop(); }
    LoopTimer(const LoopTimer&) = delete;
    LoopTimer& operator=(const LoopTimer&) = delete;

    int Interval() const { return interval_; }
    // A running timer restarts at the new interval.
    void setInterval(int ms);
    bool Enabled() const { return id_ != 0; }
    void Start();
    void Stop();

private:
    std::function<void()> handler_;
    int interval_ = 0;
    ui::TimerId id_ = 0;
};

}  // namespace sched
