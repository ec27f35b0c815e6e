// Who holds a file open, and the file layer's one fault hook reaching every kind of change.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "platform/fs/File.h"
#include "platform/fs/FileInUse.h"
#include "platform/fs/tests/Support.h"
#include "platform/vb/Error.h"

namespace {

// A child process holding the file open for reading until it is killed.
class OtherHolder {
public:
    // Forks a shell that opens the file by redirection and then turns into sleep, which keeps the
    // descriptor for up to 60 seconds. The path stands between single quotes in the command, so it
    // must not contain one itself.
    explicit OtherHolder(const std::string& path) {
        pid_ = fork();
        if (pid_ == 0) {
            // The exec inside the command makes sleep replace the shell, so pid_ is the holder
            // itself and killing it closes the file. A sleep running as the shell's child would
            // survive the kill and go on holding it.
            execl("/bin/sh", "sh", "-c", ("exec sleep 60 < '" + path + "'").c_str(),
                  static_cast<char*>(nullptr));
            // Reached only when execl fails; _exit skips the exit handlers and stdio buffers
            // copied from the parent.
            _exit(127);
        }
        // The child opens the file at some later moment, so this polls until the open shows, for
        // about five seconds at most (500 times 10 ms).
        for (int i = 0; i < 500 && !files::IsFileOpen(path); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ~OtherHolder() {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }

private:
    pid_t pid_;
};

TEST(FileInUse, WhoseDescriptorsCount) {
    fstest::TempFolder temp;
    const std::string free = temp.Add("free.jxd", "x");
    const std::string mine = temp.Add("mine.jxd", "x");
    const std::string theirs = temp.Add("theirs.jxd", "x");
    // Has to stay open through the loop: it is what makes this file count for any process but not
    // for other processes.
    files::File own = files::File::Open(mine, files::OpenMode::Read);
    const OtherHolder holder(theirs);
    struct Case {
        std::string path;
        bool byAny, byOthers;
    };
    for (const Case& c : std::vector<Case>{{free, false, false},
                                           {mine, true, false},
                                           {theirs, true, true},
                                           {temp / "THEIRS.JXD", true, true},  // found in any letter case
                                           {temp / "missing.jxd", false, false},
                                           {temp.Path(), false, false}}) {
        EXPECT_EQ(files::IsFileOpen(c.path), c.byAny) << c.path;
        EXPECT_EQ(files::IsFileOpen(c.path, files::Holders::OtherProcesses), c.byOthers) << c.path;
        // Taken anew for each case; it must agree with the query for a single file.
        const files::OpenFiles snapshot(files::Holders::AnyProcess);
        EXPECT_EQ(snapshot.Holds(c.path), c.byAny) << c.path;
    }
}

// Every change of contents or names, the copy included, passes the one hook: a failed step raises
// the file error of its errno and leaves the target as it was.
TEST(FaultHook, EveryKindOfChangeCanBeFailed) {
    struct Case {
        const char* name;
        files::FileStep step;
        std::function<void(fstest::TempFolder&)> change;
    };
    for (const Case& c : std::vector<Case>{
             {"copy", files::FileStep::Write,
              [](fstest::TempFolder& t) { files::copyFile(t / "a.txt", t / "b.txt", true); }},
             {"append", files::FileStep::Write,
              [](fstest::TempFolder& t) { files::AppendAllBytes(t / "b.txt", "new"); }},
             {"replace", files::FileStep::Write,
              [](fstest::TempFolder& t) { files::replaceFile(t / "b.txt", "new"); }},
             {"move", files::FileStep::Rename,
              [](fstest::TempFolder& t) { files::moveFile(t / "a.txt", t / "c.txt"); }},
             {"delete", files::FileStep::Delete,
              [](fstest::TempFolder& t) { files::deleteFile(t / "b.txt"); }},
         }) {
        fstest::TempFolder temp;
        temp.Add("a.txt", "source");
        temp.Add("b.txt", "old");
        std::vector<files::FileStep> seen;
        // The returned errno makes the step fail before it changes anything, and EACCES surfaces
        // as PermissionDenied.
        files::SetFileStepHookForTesting([&seen](files::FileStep step, const std::string&) {
            seen.push_back(step);
            return EACCES;
        });
        try {
            c.change(temp);
            ADD_FAILURE() << c.name << " went through";
        } catch (const vb::Error& e) {
            EXPECT_EQ(e.Number(), vb::err::PermissionDenied) << c.name;
        }
        // The hook outlives the loop body but refers to its local vector, so it is cleared before
        // that vector goes away.
        files::SetFileStepHookForTesting({});
        // An assertion that stops the test, because front() on an empty vector is undefined.
        ASSERT_FALSE(seen.empty()) << c.name;
        EXPECT_EQ(seen.front(), c.step) << c.name;
        EXPECT_EQ(files::ReadAllBytes(temp / "b.txt"), "old") << c.name;
        EXPECT_EQ(files::ReadAllBytes(temp / "a.txt"), "source") << c.name;
        EXPECT_FALSE(files::exists(temp / "c.txt")) << c.name;
    }
}

}  // namespace
