#pragma once
// The built scheduler program run by a test: started offscreen with its folders, its lock and its
// server in a test's folder, and waited for within a bound.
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

namespace sched::qt::testing {

// Whether `done` came true within `seconds`, looked at every `step`.
template <typename Done>
inline bool Within(double seconds, Done done,
                   std::chrono::milliseconds step = std::chrono::milliseconds(50)) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() > until) return false;
        std::this_thread::sleep_for(step);
    }
    return true;
}

// The program started offscreen with its folders, its lock and its server in `temp`.
inline pid_t StartScheduler(const jxtest::TempFolder& temp) {
    for (const char* folder : {"program", "system", "config", "runtime", "tmp"})
        std::filesystem::create_directory(temp / folder);
    std::filesystem::permissions(temp / "runtime", std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::replace);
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

// Asks the program to end (SIGTERM) and waits for it; killed when it does not end within the bound.
// Its wait status, or -1 when it had to be killed.
inline int EndScheduler(pid_t pid) {
    kill(pid, SIGTERM);
    int status = 0;
    if (Within(30, [&] { return waitpid(pid, &status, WNOHANG) == pid; })) return status;
    kill(pid, SIGKILL);
    waitpid(pid, &status, 0);
    return -1;
}

}  // namespace sched::qt::testing
