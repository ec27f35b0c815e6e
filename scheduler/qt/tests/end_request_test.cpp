// The scheduler program asked to end from outside (SIGTERM, as a session's end or a service manager
// sends it) ends as its shutdown command does: status 0, its schedule written, its lock released,
// also when the request comes while it starts.
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "scheduler/qt/tests/SchedulerProgram.h"
#include "testing/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using sched::qt::testing::StartScheduler;
using sched::qt::testing::Within;

bool HasFileEndingWith(const fs::path& folder, const std::string& tail) {
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().string().ends_with(tail)) return true;
    return false;
}

// Asked to end at any time from the moment its lock exists, it ends as its shutdown does.
TEST(SchedulerProgram, EndsOnSigtermAsItsShutdownDoes) {
    const struct Case {
        const char* when;
        bool (*reached)(const jxtest::TempFolder& temp);
    } cases[] = {
        // Up once it listens for later starts, the last step before it waits for events.
        {"once it listens",
         [](const jxtest::TempFolder& temp) {
             if (!Within(30, [&] { return !fs::is_empty(temp / "tmp"); })) return false;
             std::this_thread::sleep_for(std::chrono::milliseconds(200));
             return true;
         }},
        {"as soon as its lock exists",
         [](const jxtest::TempFolder& temp) {
             return Within(
                 30, [&] { return HasFileEndingWith(temp / "runtime", ".lock"); },
                 std::chrono::milliseconds(1));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.when);
        jxtest::TempFolder temp;
        const pid_t pid = StartScheduler(temp);
        ASSERT_NE(pid, 0);
        const bool reached = c.reached(temp);
        ASSERT_EQ(kill(pid, SIGTERM), 0);
        int status = 0;
        const bool ended = Within(30, [&] { return waitpid(pid, &status, WNOHANG) == pid; });
        if (!ended) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
        }
        ASSERT_TRUE(reached);
        ASSERT_TRUE(ended);
        EXPECT_TRUE(WIFEXITED(status)) << "ended by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
        EXPECT_EQ(WIFEXITED(status) ? WEXITSTATUS(status) : -1, 0);
        EXPECT_FALSE(HasFileEndingWith(temp / "runtime", ".lock"));
        EXPECT_TRUE(fs::exists(temp / "program" / "JXSchedule.ijx"));
    }
}

}  // namespace
