// The one bound of an operation's waits, watched over the length of the bound: each rule runs on a
// thread of its own (the first bound made on a thread is that thread's operation), all at once, so
// the test takes one bound and a few seconds.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>
#include <vector>

#include "engine/DataFileLock.h"
#include "engine/WaitBound.h"

namespace jxaccess {
namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::seconds;

constexpr auto kBound = std::chrono::duration_cast<seconds>(kWriteLockWait);
// Between an ask that must find the bound not yet over and its end, and from the end to an ask
// that must find it over: room for a thread that wakes late.
constexpr auto kSlack = seconds(1);
// When the operation of a rule first waits.
constexpr auto kFirstWait = seconds(5);
constexpr const char* kWaitingFor = "the lock of the test";

struct BoundRule {
    const char* name;
    std::function<void(Clock::time_point start)> timeline;
};

void At(Clock::time_point start, Clock::duration at) {
    std::this_thread::sleep_until(start + at);
}

const BoundRule kRules[] = {
    {"a bound made while the operation's lives shares its count",
     [](Clock::time_point start) {
         WaitBound operation;
         EXPECT_FALSE(operation.Expired(kWaitingFor));
         At(start, kBound / 2);
         WaitBound nested;  // the wait for a second lock, half-way through the bound
         EXPECT_FALSE(nested.Expired(kWaitingFor));
         At(start, kBound + kSlack);
         EXPECT_TRUE(nested.Expired(kWaitingFor)) << "the nested bound counted from its own first ask";
         EXPECT_TRUE(operation.Expired(kWaitingFor));
     }},
    {"the count begins at the operation's first ask, not when the bound is made",
     [](Clock::time_point start) {
         WaitBound operation;
         At(start, kFirstWait);
         EXPECT_FALSE(operation.Expired(kWaitingFor));
         At(start, kBound + kSlack);
         EXPECT_FALSE(operation.Expired(kWaitingFor)) << "counted from the bound's making";
         At(start, kFirstWait + kBound + kSlack);
         EXPECT_TRUE(operation.Expired(kWaitingFor));
     }},
    {"the first ask of a nested bound begins the count, which stays when that bound goes",
     [](Clock::time_point start) {
         WaitBound operation;
         At(start, kFirstWait);
         {
             WaitBound lockWait;
             EXPECT_FALSE(lockWait.Expired(kWaitingFor));
         }
         At(start, kBound + kSlack);
         EXPECT_FALSE(operation.Expired(kWaitingFor)) << "counted from the operation's making";
         At(start, kFirstWait + kBound + kSlack);
         EXPECT_TRUE(operation.Expired(kWaitingFor)) << "the count began again with the operation's own ask";
     }},
    {"an operation after one that ended has a count of its own",
     [](Clock::time_point start) {
         {
             WaitBound first;
             EXPECT_FALSE(first.Expired(kWaitingFor));
             At(start, kBound + kSlack);
             EXPECT_TRUE(first.Expired(kWaitingFor));
         }
         WaitBound second;
         EXPECT_FALSE(second.Expired(kWaitingFor)) << "the ended operation's count went on";
         WaitBound nested;
         EXPECT_FALSE(nested.Expired(kWaitingFor));
     }},
};

TEST(WaitBound, EachRuleOfTheOneBoundHoldsOverTheBound_TakesTwentySeconds) {
    const Clock::time_point start = Clock::now();
    std::vector<std::thread> threads;
    for (const BoundRule& rule : kRules)
        threads.emplace_back([&rule, start] {
            SCOPED_TRACE(rule.name);
            rule.timeline(start);
        });
    for (std::thread& thread : threads) thread.join();
}

}  // namespace
}  // namespace jxaccess
