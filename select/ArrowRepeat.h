#pragma once
// A held arrow button: one move at the press, then one at every tick of the window's timer, the
// ticks 500 ms apart at first and 100 ms closer after each, down to 100 ms.
#include <algorithm>

namespace jxselect {

class ArrowRepeat {
public:
    static constexpr int kFirstInterval = 500, kStep = 100, kShortestInterval = 100;

    void Press(int direction) {
        direction_ = direction;
        interval_ = kFirstInterval;
        running_ = true;
    }
    // After a tick's move.
    void Shorten() { interval_ = std::max(interval_ - kStep, kShortestInterval); }
    void Release() { running_ = false; }

    int Direction() const { return direction_; }
    // The wait before the next tick, in milliseconds.
    int Interval() const { return interval_; }
    bool Running() const { return running_; }

private:
    int direction_ = 0;
    int interval_ = kFirstInterval;
    bool running_ = false;
};

}  // namespace jxselect
