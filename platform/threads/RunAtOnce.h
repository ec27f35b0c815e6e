#pragma once
// Work split over a few threads, each part on a thread of its own, while what they share is only
// read.
#include <cstddef>
#include <cstdint>
#include <functional>

namespace jxthreads {

// How many threads pay for `items` items: one for every `perThread` of them, at least one and at
// most `most` or the machine's cores.
size_t ThreadsFor(int64_t items, int64_t perThread, unsigned most);

// work(0) .. work(count - 1) at once: work(0) on the calling thread, each other one on a thread of
// its own (a helper kept for later calls, see HelperThreads.h), or on the calling thread when no
// thread can be started. Returns once all have finished; `work` must not throw.
void RunAtOnce(size_t count, const std::function<void(size_t)>& work);

}  // namespace jxthreads
