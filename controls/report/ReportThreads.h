#pragma once
// Work on a long report split over a few threads, while the grid and the repository it reads are
// only read.
#include <cstddef>
#include <cstdint>
#include <functional>

namespace jxreport {

// How many threads pay for `items` items: one for every `perThread` of them, at least one and at
// most a few.
size_t ThreadsFor(int64_t items, int64_t perThread);

// work(0) .. work(count - 1) at once: work(0) on the calling thread, each other one on a thread of
// its own, or on the calling thread when no thread can be started. Returns once all have finished;
// `work` must not throw.
void RunAtOnce(size_t count, const std::function<void(size_t)>& work);

}  // namespace jxreport
