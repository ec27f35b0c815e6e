#pragma once
// Threads kept for work handed over from time to time: starting a thread costs far more than
// waking one that waits, so a helper that finished its task waits for the next one instead of
// ending. The helpers end when the program does.
#include <functional>

namespace jxthreads {

// Runs `task` on a waiting helper, or on a new one when none waits; each task has a helper of its
// own while it runs. False, with nothing run, when no helper waits and no thread can be started.
// `task` must not throw.
bool StartOnHelper(std::function<void()> task);

}  // namespace jxthreads
