/*
 * Starts real programs through RealProcessRunner and checks what reaches them and what remains
 * afterwards. A small recording program writes its folder and arguments to a file named by an
 * environment variable, which the tests set around the start and then read back. Ends are awaited
 * by polling, and leftovers are counted in /proc, so the tests need Linux.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/ui/Ui.h"
#include "platform/vb/DateTime.h"
#include "scheduler/JXTasks.h"
#include "scheduler/RealProcessRunner.h"
#include "testing/TempFolder.h"

namespace {

namespace fs = std::filesystem;

std::vector<std::string> ReadLines(const fs::path& path) {
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Polls for about 5 seconds, 500 times 10 ms, and gives false when that runs out. The handle stays
// open either way; closing it is left to the caller.
bool WaitEnded(sched::RealProcessRunner& runner, sched::ProgramHandle handle) {
    for (int i = 0; i < 500; ++i) {
        if (runner.HasEnded(handle)) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

// Children of this process that have ended and not been reaped.
int Zombies() {
    int count = 0;
    const std::string self = std::to_string(getpid());
    for (const auto& entry : fs::directory_iterator("/proc")) {
        std::ifstream stat(entry.path() / "stat");
        std::string line;
        // Entries of /proc that are not processes, and processes that have just gone, give no line
        // here.
        if (!std::getline(stat, line)) continue;
        // The program name stands in parentheses and may itself hold spaces or a ")", so the last
        // one is sought. From "12 (a) b) Z 7" the rest read is "Z 7": the state, then the parent.
        const size_t close = line.rfind(')');
        if (close == std::string::npos) continue;
        std::istringstream rest(line.substr(close + 2));
        std::string state, parent;
        rest >> state >> parent;
        if (state == "Z" && parent == self) ++count;
    }
    return count;
}

// The descriptor of this iteration is counted too, but equally in each call, so two counts can be
// compared.
size_t OpenDescriptors() {
    size_t count = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator("/proc/self/fd")) ++count;
    return count;
}

TEST(RealRunner, ExactArgumentsNoShellInTheProgramsFolder) {
    jxtest::TempFolder folder;
    fs::create_directories(folder / "bin");
    fs::copy_file(JX_RECORD_PROGRAM, folder / "bin/rec");
    const fs::path record = folder / "record.txt";
    setenv("JX_RECORD_FILE", record.c_str(), 1);
    fs::current_path(folder.path());

    sched::RealProcessRunner runner;
    auto services = std::make_shared<sched::TaskServices>();
    services->runner = &runner;
    sched::TaskAddresses addresses;
    sched::JXTasks tasks(addresses, services);
    // Stored with backslashes and the wrong case, yet it has to find bin/rec.
    const std::string stored = folder.path().string() + "\\BIN\\rec";
    sched::JXTask& task = tasks.Add("Pump 1", 0, 0, stored, "a;b c");
    task.setnextTime(vb::DateSerial(2024, 3, 5) + vb::TimeSerial(14, 30, 0));
    // Placeholders match in any case. "Pump 1" stays one argument even without quotes, the empty
    // %EVENTTRIGGER% gives none, and the text in $( ) is passed on as plain words.
    task.setParameters("-n %taskname% \"%Comments%\" --at=%runtime% $(touch pwned);x %EVENTTRIGGER%");
    ASSERT_TRUE(task.RunTask());
    ASSERT_TRUE(WaitEnded(runner, task.ProcessHandle()));
    task.CloseHandles();
    unsetenv("JX_RECORD_FILE");
    const std::vector<std::string> expected = {(folder / "bin").string(), "-n",      "Pump 1",  "a;b c",
                                               "--at=14:30:00",           "$(touch", "pwned);x"};
    EXPECT_EQ(ReadLines(record), expected);
    EXPECT_FALSE(fs::exists(folder / "pwned"));
    EXPECT_FALSE(fs::exists(folder / "bin/pwned"));
    // The working folder belongs to the whole process, so later tests would otherwise begin in
    // this one's folder.
    fs::current_path("/");
}

TEST(RealRunner, MissingProgramFailsAndExeIsDropped) {
    jxtest::TempFolder folder;
    sched::RealProcessRunner runner;
    EXPECT_EQ(runner.Start((folder / "none").string(), {}, "", 5, false), 0);
    fs::copy_file(JX_RECORD_PROGRAM, folder / "tool");
    setenv("JX_RECORD_FILE", (folder / "out.txt").c_str(), 1);
    const sched::ProgramHandle handle = runner.Start((folder / "TOOL.exe").string(), {"x"}, "", 5, false);
    // The program got its copy of the environment at the start, so the variable can go before it
    // has ended.
    unsetenv("JX_RECORD_FILE");
    ASSERT_NE(handle, 0);
    EXPECT_TRUE(WaitEnded(runner, handle));
    runner.Close(handle);
    EXPECT_EQ(ReadLines(folder / "out.txt").back(), "x");
}

TEST(RealRunner, ManyStartsLeaveNoZombieNorDescriptor) {
    const size_t descriptors = OpenDescriptors();
    sched::RealProcessRunner runner;
    for (int i = 0; i < 200; ++i) {
        // Odd rounds end at once and are awaited; even ones are closed while they sleep for 0.05
        // s.
        const sched::ProgramHandle handle = runner.Start("/bin/sleep", {i % 2 ? "0" : "0.05"}, "", 0, false);
        ASSERT_NE(handle, 0);
        if (i % 2) {
            ASSERT_TRUE(WaitEnded(runner, handle));
        }
        runner.Close(handle);  // half of them still running: no longer followed
        ui::DoEvents();
    }
    // Closed programs that still run are counted by Unfollowed until they have ended and been
    // reaped, which may take several rounds of events.
    for (int i = 0; i < 500 && runner.Unfollowed() > 0; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        ui::DoEvents();
    }
    EXPECT_EQ(runner.Unfollowed(), 0u);
    EXPECT_EQ(runner.Followed(), 0u);
    EXPECT_EQ(Zombies(), 0);
    // The runner still exists here, so it may not keep a descriptor of its own either.
    EXPECT_EQ(OpenDescriptors(), descriptors);
}

}  // namespace
