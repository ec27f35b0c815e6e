/*
 * Hands parts 1 and up to helper threads, runs part 0 on the calling thread, then blocks until a
 * mutex-guarded count of handed-over parts is back at zero. That wait keeps the stack data the
 * helpers refer to alive.
 */
#include "platform/threads/RunAtOnce.h"

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "platform/threads/HelperThreads.h"

namespace jxthreads {

size_t ThreadsFor(int64_t items, int64_t perThread, unsigned most) {
    // hardware_concurrency may report 0, hence the lower bound of 1.
    const int64_t threads = std::clamp(std::thread::hardware_concurrency(), 1u, std::max(most, 1u));
    // Rounds down: 2500 items at 1000 each give at most 2 threads. `perThread` must not be 0.
    return static_cast<size_t>(std::clamp<int64_t>(items / perThread, 1, threads));
}

void RunAtOnce(size_t count, const std::function<void(size_t)>& work) {
    // How many parts run on helpers; the last of them to finish wakes the calling thread.
    struct Running {
        std::mutex mutex;
        std::condition_variable finished;
        size_t parts = 0;
    } running;
    size_t next = 1;
    for (; next < count; ++next) {
        {
            // Counted before the hand-over: a quick part could otherwise decrement first and wrap
            // the unsigned count.
            std::lock_guard lock(running.mutex);
            ++running.parts;
        }
        const bool started = StartOnHelper([&running, &work, part = next] {
            work(part);
            std::lock_guard lock(running.mutex);
            // Notified under the lock, so the caller cannot return and destroy `running` during
            // the call.
            if (--running.parts == 0) running.finished.notify_one();
        });
        if (!started) {
            std::lock_guard lock(running.mutex);
            --running.parts;
            break;
        }
    }
    work(0);
    // Parts no helper could take.
    for (size_t part = next; part < count; ++part) work(part);
    std::unique_lock lock(running.mutex);
    running.finished.wait(lock, [&] { return running.parts == 0; });
}

}  // namespace jxthreads
