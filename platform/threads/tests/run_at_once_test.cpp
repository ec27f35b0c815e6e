#include <gtest/gtest.h>

#include <atomic>
#include <barrier>
#include <chrono>
#include <set>
#include <thread>
#include <vector>

#include "platform/threads/HelperThreads.h"
#include "platform/threads/RunAtOnce.h"

namespace {

using jxthreads::RunAtOnce;

// How often each part ran, read once RunAtOnce has returned.
std::vector<int> TimesRun(size_t count) {
    std::vector<std::atomic<int>> runs(count);
    RunAtOnce(count, [&](size_t part) { runs[part].fetch_add(1); });
    std::vector<int> times;
    for (const auto& run : runs) times.push_back(run.load());
    return times;
}

TEST(RunAtOnceTest, EveryPartRunsOnce) {
    for (size_t count : {1u, 2u, 7u, 33u}) {
        for (int call = 0; call < 3; ++call)
            EXPECT_EQ(TimesRun(count), std::vector<int>(count, 1)) << count << " parts, call " << call;
    }
}

TEST(RunAtOnceTest, PartOneIsTheCallingThread) {
    std::thread::id first;
    RunAtOnce(3, [&](size_t part) {
        if (part == 0) first = std::this_thread::get_id();
    });
    EXPECT_EQ(first, std::this_thread::get_id());
}

// Parts that only finish once all of them have begun: one thread each, all at the same time, also
// when helpers of earlier calls are taken again.
TEST(RunAtOnceTest, PartsRunAtTheSameTimeOnThreadsOfTheirOwn) {
    for (size_t count : {2u, 5u, 9u}) {
        std::barrier meeting(static_cast<std::ptrdiff_t>(count));
        std::vector<std::thread::id> ids(count);
        RunAtOnce(count, [&](size_t part) {
            ids[part] = std::this_thread::get_id();
            meeting.arrive_and_wait();
        });
        EXPECT_EQ(std::set<std::thread::id>(ids.begin(), ids.end()).size(), count) << count << " parts";
    }
}

TEST(RunAtOnceTest, ReturnsOnlyOnceSlowPartsHaveFinished) {
    std::vector<int> written(4, 0);
    RunAtOnce(written.size(), [&](size_t part) {
        if (part != 0) std::this_thread::sleep_for(std::chrono::milliseconds(20));
        written[part] = static_cast<int>(part) + 1;
    });
    EXPECT_EQ(written, (std::vector<int>{1, 2, 3, 4}));
}

// Callers on several threads at once, and parts that split their own work again: each call gets
// helpers of its own and waits for its own parts only.
TEST(RunAtOnceTest, CallsFromSeveralThreadsAndWithinParts) {
    constexpr size_t kOuter = 4, kInner = 3;
    std::vector<std::atomic<int>> runs(kOuter * kInner);
    std::vector<std::jthread> callers;
    for (int caller = 0; caller < 3; ++caller)
        callers.emplace_back([&] {
            RunAtOnce(kOuter, [&](size_t outer) {
                RunAtOnce(kInner, [&](size_t inner) { runs[outer * kInner + inner].fetch_add(1); });
            });
        });
    callers.clear();
    for (size_t i = 0; i < runs.size(); ++i) EXPECT_EQ(runs[i].load(), 3) << "part " << i;
}

// Tasks one after another, each handed over once the one before has finished: the helpers that
// finished take them instead of a new thread for each.
TEST(HelperThreadsTest, FinishedHelpersTakeLaterTasks) {
    constexpr int kTasks = 20;
    // Static: a helper may still be in notify_one when the test has seen the value.
    static std::atomic<int> done = 0;
    static std::vector<std::thread::id> ids(kTasks);
    for (int task = 0; task < kTasks; ++task) {
        ASSERT_TRUE(jxthreads::StartOnHelper([task] {
            ids[static_cast<size_t>(task)] = std::this_thread::get_id();
            done.store(task + 1);
            done.notify_one();
        }));
        done.wait(task);
        // Time for the helper to wait again.
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    const std::set<std::thread::id> distinct(ids.begin(), ids.end());
    EXPECT_EQ(distinct.count(std::this_thread::get_id()), 0u);
    EXPECT_LT(distinct.size(), 10u);
}

}  // namespace
