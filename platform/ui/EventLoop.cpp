#include "platform/ui/EventLoop.h"

#include <chrono>
#include <map>
#include <thread>

namespace ui {
namespace {

struct HeadlessTimer {
    int intervalMs;
    int64_t due;
    std::function<void()> tick;
};

struct Loop {
    LoopHooks hooks;
    std::map<TimerId, HeadlessTimer> timers;
    TimerId nextId = 1;
    bool manual = false;
    int64_t manualNow = 0;
    int64_t slept = 0;
};

Loop& loop() {
    static Loop l;
    return l;
}

int64_t RealTicks() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace

int64_t TickCount() {
    return loop().manual ? loop().manualNow : RealTicks();
}

TimerId StartTimer(int intervalMs, std::function<void()> tick) {
    Loop& l = loop();
    if (l.hooks.startTimer) return l.hooks.startTimer(intervalMs, std::move(tick));
    TimerId id = l.nextId++;
    l.timers[id] = {intervalMs, TickCount() + intervalMs, std::move(tick)};
    return id;
}

void StopTimer(TimerId id) {
    Loop& l = loop();
    if (l.hooks.stopTimer) return l.hooks.stopTimer(id);
    l.timers.erase(id);
}

void Sleep(int ms) {
    Loop& l = loop();
    if (ms <= 0) return;
    if (l.manual) {
        l.manualNow += ms;
        l.slept += ms;
        return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

void InstallLoopHooks(LoopHooks hooks) {
    loop().hooks = std::move(hooks);
}

namespace headless {

void RunDueTimers() {
    Loop& l = loop();
    // Loops call this once per step: without timers it must cost nothing, not even the clock.
    if (l.timers.empty()) return;
    int64_t now = TickCount();
    // A tick may start or stop timers, so collect the due ones first and look each up again.
    std::vector<TimerId> due;
    for (const auto& [id, t] : l.timers)
        if (t.due <= now) due.push_back(id);
    for (TimerId id : due) {
        auto it = l.timers.find(id);
        if (it == l.timers.end() || it->second.due > now) continue;
        it->second.due = now + it->second.intervalMs;
        std::function<void()> tick = it->second.tick;  // the timer may be stopped inside
        tick();
    }
}

void UseManualClock(bool manual) {
    Loop& l = loop();
    l.manual = manual;
    l.manualNow = 0;
    l.slept = 0;
    l.timers.clear();
}

void AdvanceClock(int64_t ms) {
    loop().manualNow += ms;
}
int64_t SleptMs() {
    return loop().slept;
}

}  // namespace headless
}  // namespace ui
