#pragma once
// Timers and pauses on the one thread's event loop. Core code starts timers and sleeps through
// these; the window layer runs them on Qt's loop. Headless, timers fire from DoEvents() once their
// interval has passed, on a clock that tests may drive by hand.
#include <cstdint>
#include <functional>

namespace ui {

using TimerId = int;

// Calls `tick` every `intervalMs` (at the earliest) until StopTimer. Returns a non-zero id.
TimerId StartTimer(int intervalMs, std::function<void()> tick);
void StopTimer(TimerId id);
// Blocks the thread for `ms` without running the event loop (the platform's Sleep).
void Sleep(int ms);
// Milliseconds on a steady clock.
int64_t TickCount();

struct LoopHooks {
    std::function<TimerId(int, std::function<void()>)> startTimer;
    std::function<void(TimerId)> stopTimer;
};
// The window layer's timers; empty hooks keep the headless ones.
void InstallLoopHooks(LoopHooks hooks);

namespace headless {
// Runs every headless timer whose time has come (DoEvents does this too).
void RunDueTimers();
// With a manual clock, Sleep and TickCount use a counter that only Sleep and AdvanceClock move,
// so a test can count waits exactly without waiting.
void UseManualClock(bool manual);
void AdvanceClock(int64_t ms);
// Total milliseconds slept on the manual clock since it was switched on.
int64_t SleptMs();
}  // namespace headless

}  // namespace ui
