#include "platform/threads/RunAtOnce.h"

#include <algorithm>
#include <system_error>
#include <thread>
#include <vector>

namespace jxthreads {

size_t ThreadsFor(int64_t items, int64_t perThread, unsigned most) {
    const int64_t threads = std::clamp(std::thread::hardware_concurrency(), 1u, std::max(most, 1u));
    return static_cast<size_t>(std::clamp<int64_t>(items / perThread, 1, threads));
}

void RunAtOnce(size_t count, const std::function<void(size_t)>& work) {
    std::vector<std::jthread> helpers;
    try {
        while (helpers.size() + 1 < count) helpers.emplace_back(work, helpers.size() + 1);
    } catch (const std::system_error&) {
        // Fewer threads to be had.
    }
    work(0);
    for (size_t i = helpers.size() + 1; i < count; ++i) work(i);
}

}  // namespace jxthreads
