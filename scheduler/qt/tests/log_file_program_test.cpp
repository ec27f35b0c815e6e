// The scheduler program with a log file named in its schedule file: a file of an application or of
// the system, a link to a user's file, a FIFO or a folder takes none of its lines, and the program
// neither waits nor fails for it; a new file in the user's folder takes them.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/fs/File.h"
#include "scheduler/qt/tests/SchedulerProgram.h"
#include "testing/MemberFiles.h"
#include "testing/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using sched::qt::testing::EndScheduler;
using sched::qt::testing::StartScheduler;
using sched::qt::testing::Within;

// What the scheduler logs at its start when other users may change its schedule file.
constexpr const char* kLoggedAtStart = "can be changed by other users";

// A schedule file that names the log file and that others may change, so that the start logs one
// error line.
void WriteScheduleFile(const jxtest::TempFolder& temp, const std::string& logFile) {
    const fs::path schedule = temp.Write("program/JXSchedule.ijx",
                                         "[GENERAL]\r\nLogToFile=True\r\nLogFilePath=" + logFile + "\r\n");
    fs::permissions(schedule, fs::perms(0666), fs::perm_options::replace);
}

// The files below the folder that hold a logged line.
std::vector<std::string> FilesWithLoggedLines(const fs::path& folder) {
    std::vector<std::string> found;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file() && !entry.is_symlink() &&
            files::ReadAllBytes(entry.path().string()).find(kLoggedAtStart) != std::string::npos)
            found.push_back(fs::relative(entry.path(), folder).string());
    return found;
}

TEST(SchedulerLogFile, TheProgramWritesNoLineWhereItsLogMayNotGo) {
    const struct Case {
        const char* name;
        std::string logFile;  // relative to the test's folder
        bool written;
    } cases[] = {
        {"another application's data file", "other/Real.jxd", false},
        {"an application's template in another letter case", "apps/LINE1.JXT", false},
        {"the settings store", "registry.txt", false},
        {"a popup table", "other/tbl.ypd", false},
        {"a link in the program folder to a user's file", "program/JXScheduler.LOG", false},
        {"a FIFO", "program/pipe.log", false},
        {"a folder", "program/folder.log", false},
        {"a new file in the user's folder", "home/run.log", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        jxtest::TempFolder temp;
        jxtest::WriteEveryMember(temp, "apps/Line1");
        jxtest::WriteEveryMember(temp, "other/Real");
        temp.Write("other/tbl.ypd", std::string(40, '\x03'));
        temp.Write("home/notes.txt", "my notes\r\n");
        temp.Write("registry.txt", "[HKEY_CURRENT_USER]\r\n");
        fs::create_directories(temp / "program");
        fs::create_symlink(temp / "home/notes.txt", temp / "program/JXScheduler.LOG");
        ASSERT_EQ(mkfifo((temp / "program/pipe.log").c_str(), 0600), 0);
        fs::create_directory(temp / "program/folder.log");
        const auto applications = jxtest::FilesBelow(temp / "apps");
        const auto others = jxtest::FilesBelow(temp / "other");
        const auto home = jxtest::FilesBelow(temp / "home");
        WriteScheduleFile(temp, (temp / c.logFile).string());

        const pid_t pid = StartScheduler(temp);
        ASSERT_NE(pid, 0);
        // Up once it listens for later starts, after its schedule file was read.
        const bool up = Within(30, [&] { return !fs::is_empty(temp / "tmp"); });
        if (c.written) Within(30, [&] { return !FilesWithLoggedLines(temp / "home").empty(); });
        const int status = EndScheduler(pid);
        ASSERT_TRUE(up);
        ASSERT_NE(status, -1) << "the program did not end";
        EXPECT_TRUE(WIFEXITED(status)) << "ended by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
        EXPECT_EQ(WIFEXITED(status) ? WEXITSTATUS(status) : -1, 0);

        EXPECT_EQ(FilesWithLoggedLines(temp.path()),
                  c.written ? std::vector<std::string>{c.logFile} : std::vector<std::string>{});
        EXPECT_EQ(jxtest::ChangedFiles(applications, jxtest::FilesBelow(temp / "apps")),
                  std::vector<std::string>{});
        EXPECT_EQ(jxtest::ChangedFiles(others, jxtest::FilesBelow(temp / "other")),
                  std::vector<std::string>{});
        if (!c.written) {
            EXPECT_EQ(jxtest::ChangedFiles(home, jxtest::FilesBelow(temp / "home")),
                      std::vector<std::string>{});
        }
        EXPECT_EQ(fs::status(temp / "program/pipe.log").type(), fs::file_type::fifo);
    }
}

}  // namespace
