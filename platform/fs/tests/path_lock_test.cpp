#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <thread>

#include "platform/fs/File.h"
#include "platform/fs/PathLock.h"
#include "platform/fs/tests/Support.h"
#include "testing/ForkedProcess.h"

namespace files {
namespace {

using fstest::TempFolder;

// An appender that came while the holder put a new file under the name adds its line to the new
// file, after the holder's bytes: nothing goes to the old file, lost with its name.
TEST(LockedFile, AWaiterWritesToTheFileItsHolderPutInPlace) {
    TempFolder dir;
    const std::string log = dir.Add("audit.log", "old\r\n");
    // Started before the lock is had, so that it holds no copy of the holder's handle.
    int go[2];
    ASSERT_EQ(pipe(go), 0);
    jxtest::Forked appender([&](const std::function<void()>&) {
        char signal = 0;
        if (read(go[0], &signal, 1) != 1) return 7;
        AppendToSharedFile(log, "line\r\n");
        return 0;
    });
    LockedFile held = LockedFile::Hold(log);
    EXPECT_FALSE(held.Made());
    ASSERT_EQ(write(go[1], "g", 1), 1);
    std::this_thread::sleep_for(std::chrono::milliseconds(50));  // the appender waits at the lock
    const std::string fresh = dir.Add("fresh.tmp", "new\r\n");
    ASSERT_EQ(std::rename(fresh.c_str(), log.c_str()), 0);
    EXPECT_FALSE(held.StillNamed());
    EXPECT_EQ(held.ReadAt(0, 100), "old\r\n");
    held.Release();
    EXPECT_EQ(appender.Wait(), 0);
    close(go[0]);
    close(go[1]);
    EXPECT_EQ(ReadAllBytes(log), "new\r\nline\r\n");
}

// A run of appends killed on the way is cut off by the next writer, whoever it is; a note left for
// a file that another has replaced since cuts nothing.
TEST(LockedFile, ARunKilledOnTheWayIsTakenBackByTheNextHolder) {
    for (const bool replacedSince : {false, true}) {
        SCOPED_TRACE(replacedSince ? "replaced since" : "same file");
        TempFolder dir;
        const std::string log = dir.Add("out.csv", "head\r\n");
        jxtest::Forked run([&](const std::function<void()>& ready) {
            LockedFile file = LockedFile::Hold(log);
            file.BeginNotedRun();
            file.Append("partial\r\n");
            file.Append("part");
            ready();
            pause();
            return 0;
        });
        ASSERT_TRUE(run.Ready());
        run.Kill();
        EXPECT_EQ(run.Wait(), -1);
        EXPECT_EQ(ReadAllBytes(log), "head\r\npartial\r\npart");
        if (replacedSince) {
            const std::string other = dir.Add("other.tmp", "another file, longer than the head\r\n");
            ASSERT_EQ(std::rename(other.c_str(), log.c_str()), 0);
        }
        AppendToSharedFile(log, "next\r\n");
        EXPECT_EQ(ReadAllBytes(log),
                  replacedSince ? "another file, longer than the head\r\nnext\r\n" : "head\r\nnext\r\n");
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 1);
    }
}

// A run that ends keeps what it appended; a missing file is made for the holder, and an empty one
// it made goes again on request.
TEST(LockedFile, AnEndedRunStaysAndAMadeFileCanGo) {
    TempFolder dir;
    const std::string log = dir / "new.log";
    {
        LockedFile file = LockedFile::Hold(log);
        EXPECT_TRUE(file.Made());
        file.RemoveNameWhenEmpty();
    }
    EXPECT_FALSE(std::filesystem::exists(log));
    {
        LockedFile file = LockedFile::Hold(log);
        file.BeginNotedRun();
        file.Append("kept\r\n");
        file.EndNotedRun();
        file.RemoveNameWhenEmpty();
    }
    AppendToSharedFile(log, "more\r\n");
    EXPECT_EQ(ReadAllBytes(log), "kept\r\nmore\r\n");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 1);
}

}  // namespace
}  // namespace files
