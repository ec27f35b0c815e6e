#pragma once
// Moves the manual timer clock of the event loop and the language runtime's test clock together,
// so that timers fire as the wall clock runs; the wall clock alone may jump.
#include <cstdint>

#include "platform/ui/EventLoop.h"
#include "platform/ui/Ui.h"
#include "platform/vb/DateTime.h"

namespace schedtest {

class LockstepClock {
public:
    explicit LockstepClock(double start) : now_(start) {
        ui::headless::UseManualClock(true);
        vb::SetClockForTesting(now_);
    }
    ~LockstepClock() {
        vb::ResetClockForTesting();
        ui::headless::UseManualClock(false);
    }
    LockstepClock(const LockstepClock&) = delete;
    LockstepClock& operator=(const LockstepClock&) = delete;

    double Now() const { return now_; }
    // Both clocks forward by `ms`, then the timers that came due run.
    void Step(int64_t ms) {
        now_ += static_cast<double>(ms) / 86400000.0;
        vb::SetClockForTesting(now_);
        ui::headless::AdvanceClock(ms);
        ui::DoEvents();
    }
    // The wall clock set to another time (forward or back); the timers keep their pace.
    void SetWallClock(double serial) {
        now_ = serial;
        vb::SetClockForTesting(now_);
    }

private:
    double now_;
};

}  // namespace schedtest
