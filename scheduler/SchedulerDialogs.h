#pragma once
// The scheduler's own windows that the core opens; the window target implements them.
#include <string>

namespace sched {

class SchedulerDialogs {
public:
    virtual ~SchedulerDialogs() = default;
    // The message window, modeless, owned by `owner` (a window of the program, or null): returns
    // at once.
    virtual void ShowMessage(const std::string& Message, void* owner) = 0;
};

}  // namespace sched
