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

#include "testing/TempFolder.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

// Whether `done` came true within `seconds`, looked at every `step`.
template <typename Done>
bool Within(double seconds, Done done, std::chrono::milliseconds step = std::chrono::milliseconds(50)) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() > until) return false;
        std::this_thread::sleep_for(step);
    }
    return true;
}

bool HasFileEndingWith(const fs::path& folder, const std::string& tail) {
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().string().ends_with(tail)) return true;
    return false;
}

// The program started offscreen with its folders, its lock and its server in `temp`.
pid_t StartScheduler(const jxtest::TempFolder& temp) {
    for (const char* folder : {"program", "system", "config", "runtime", "tmp"})
        fs::create_directory(temp / folder);
    fs::permissions(temp / "runtime", fs::perms::owner_all, fs::perm_options::replace);
    std::vector<std::string> settings = {"JX_PROGRAM_DIR=" + (temp / "program").string(),
                                         "JX_SYSTEM_DIR=" + (temp / "system").string(),
                                         "JX_REGISTRY=" + (temp / "registry.txt").string(),
                                         "XDG_CONFIG_HOME=" + (temp / "config").string(),
                                         "XDG_RUNTIME_DIR=" + (temp / "runtime").string(),
                                         "TMPDIR=" + (temp / "tmp").string(),
                                         "QT_QPA_PLATFORM=offscreen"};
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        const std::string name = entry.substr(0, entry.find('='));
        bool replaced = false;
        for (const std::string& s : settings) replaced = replaced || s.starts_with(name + "=");
        if (!replaced) settings.push_back(entry);
    }
    std::vector<char*> env;
    for (std::string& s : settings) env.push_back(s.data());
    env.push_back(nullptr);
    std::string program = JX_SCHEDULE_PROGRAM;
    char* argv[] = {program.data(), nullptr};
    pid_t pid = 0;
    if (posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv, env.data()) != 0) return 0;
    return pid;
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
