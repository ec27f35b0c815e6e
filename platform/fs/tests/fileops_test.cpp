/*
 * Checks the file operations that work on names: existence, delete, move, copy, placing a new
 * file, folder changes, times, sizes and temporary names. Each test sets up a TempFolder, calls
 * the operation with names often in another letter case, and reads the folder back to see both
 * contents and spelling. FileOpsErrorOf turns a raised vb::Error into its number so that failures
 * can be compared. Two tests fork a child, one to hold a lock from another process and one to copy
 * under a file size limit that must not apply to the test itself.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <ctime>
#include <filesystem>
#include <set>

#include "platform/fs/File.h"
#include "platform/fs/Path.h"
#include "platform/fs/tests/Support.h"
#include "platform/vb/Error.h"

namespace files {
namespace {

using fstest::TempFolder;

// Gives the number of the vb::Error that the call raises, or 0 when it returns normally; other
// exceptions pass through.
int32_t FileOpsErrorOf(const std::function<void()>& call) {
    try {
        call();
    } catch (const vb::Error& e) {
        return e.Number();
    }
    return 0;
}

TEST(Exists, FilesAndFoldersInAnyCaseAndFalseOnErrors) {
    TempFolder dir;
    dir.Add("Apps/line1.jxt");
    // Backslashes separate folders just as slashes do.
    EXPECT_TRUE(exists(dir.Path() + "\\apps\\LINE1.JXT"));
    EXPECT_TRUE(exists(dir / "APPS"));
    EXPECT_TRUE(isFolder(dir / "apps"));
    EXPECT_FALSE(isFolder(dir / "apps/line1.jxt"));
    EXPECT_FALSE(exists(dir / "apps/line2.jxt"));
    EXPECT_FALSE(exists(dir / "apps/line1.jxt/inside"));
    EXPECT_FALSE(exists(""));
    // Longer than the system accepts for a name, so the lookup itself fails; that too answers
    // false instead of raising.
    EXPECT_FALSE(exists(std::string(5000, 'x')));
}

TEST(DeleteFile, ResolvesAndReportsMissingFiles) {
    TempFolder dir;
    dir.Add("data/Line1.jxd", "x");
    deleteFile(dir / "DATA/LINE1.JXD");
    EXPECT_FALSE(exists(dir / "data/line1.jxd"));
    EXPECT_EQ(FileOpsErrorOf([&] { deleteFile(dir / "data/line1.jxd"); }), vb::err::FileNotFound);
    // A missing folder is told apart from a missing file in an existing folder.
    EXPECT_EQ(FileOpsErrorOf([&] { deleteFile(dir / "nowhere/line1.jxd"); }), vb::err::PathNotFound);
    EXPECT_EQ(FileOpsErrorOf([&] { deleteFile(dir / "data"); }), vb::err::PathFileAccessError);
    EXPECT_TRUE(isFolder(dir / "data"));
}

TEST(MoveFile, RenamesAndRefusesToOverwrite) {
    TempFolder dir;
    dir.Add("a/one.jxt", "1");
    dir.Add("a/two.jxt", "2");
    std::filesystem::create_directory(dir / "b");

    // The source and the target folder are found in any letter case, but the new file name is kept
    // exactly as written: Moved.jxt in b.
    moveFile(dir / "A/ONE.JXT", dir / "B/Moved.jxt");
    EXPECT_EQ(FindFiles(dir / "b/*"), (std::vector<std::string>{"Moved.jxt"}));
    EXPECT_EQ(ReadAllBytes(dir / "b/moved.jxt"), "1");

    // A target that differs from an existing name only in case is taken, and the file there keeps
    // its contents.
    EXPECT_EQ(FileOpsErrorOf([&] { moveFile(dir / "a/two.jxt", dir / "b/MOVED.JXT"); }),
              vb::err::FileAlreadyExists);
    EXPECT_EQ(ReadAllBytes(dir / "b/moved.jxt"), "1");
    EXPECT_EQ(FileOpsErrorOf([&] { moveFile(dir / "a/none.jxt", dir / "b/x.jxt"); }), vb::err::FileNotFound);
}

TEST(MoveFile, ChangingOnlyTheLetterCase) {
    TempFolder dir;
    dir.Add("line1.jxt", "x");
    // The target name already resolves to the source itself, which must not count as a file in the
    // way.
    moveFile(dir / "line1.jxt", dir / "LINE1.JXT");
    EXPECT_EQ(FindFiles(dir / "*"), (std::vector<std::string>{"LINE1.JXT"}));
}

// The name is given only where no file has it, in any letter case; a refused source stays.
TEST(PlaceNewFile, NamesTheFileOnlyWhereNoneIs) {
    TempFolder dir;
    dir.Add("new.tmp", "new");
    dir.Add("Taken.jxj", "other");
    EXPECT_EQ(FileOpsErrorOf([&] { placeNewFile(dir / "new.tmp", dir / "TAKEN.JXJ"); }),
              vb::err::FileAlreadyExists);
    EXPECT_EQ(ReadAllBytes(dir / "Taken.jxj"), "other");
    EXPECT_EQ(ReadAllBytes(dir / "new.tmp"), "new");
    placeNewFile(dir / "NEW.TMP", dir / "line.jxj");
    // The expected order ignores letter case; by byte value Taken.jxj would come first.
    EXPECT_EQ(FindFiles(dir / "*"), (std::vector<std::string>{"line.jxj", "Taken.jxj"}));
    EXPECT_EQ(ReadAllBytes(dir / "line.jxj"), "new");
    EXPECT_EQ(FileOpsErrorOf([&] { placeNewFile(dir / "none", dir / "x"); }), vb::err::FileNotFound);
}

TEST(LockHolder, NamesTheProcessHoldingTheLock) {
    TempFolder dir;
    const std::string path = dir.Add("line1.jxd", "data");
    const std::string other = dir.Add("line2.jxd", "data");
    // A file that nobody locks and a file that does not exist both give an empty answer.
    EXPECT_EQ(lockHolderOf(path), "");
    EXPECT_EQ(lockHolderOf(dir / "missing.jxd"), "");
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t holder = fork();
    if (holder == 0) {
        const int fd = ::open(path.c_str(), O_RDONLY);
        // flock grants an exclusive lock even on a descriptor opened for reading. The lock lasts
        // as long as the descriptor, so the child pauses with it open.
        if (fd < 0 || ::flock(fd, LOCK_EX) != 0) _exit(1);
        if (::write(ready[1], "x", 1) != 1) _exit(1);
        pause();
        _exit(0);
    }
    char c = 0;
    // The child writes its byte only after it has the lock, so once this read returns the lock is
    // known to be held.
    ASSERT_EQ(::read(ready[0], &c, 1), 1);
    EXPECT_NE(lockHolderOf(path).find("(process " + std::to_string(holder) + ")"), std::string::npos)
        << lockHolderOf(path);
    EXPECT_EQ(lockHolderOf(other), "");
    kill(holder, SIGKILL);
    // Waiting for the child's end makes sure its descriptor is closed and the lock gone before the
    // last check.
    waitpid(holder, nullptr, 0);
    close(ready[0]);
    close(ready[1]);
    EXPECT_EQ(lockHolderOf(path), "");
}

TEST(CopyFile, OverwritesOnlyWhenAsked) {
    TempFolder dir;
    dir.Add("src.jxt", "new");
    dir.Add("Dst.jxt", "old");
    EXPECT_EQ(FileOpsErrorOf([&] { copyFile(dir / "SRC.JXT", dir / "dst.jxt", false); }),
              vb::err::FileAlreadyExists);
    EXPECT_EQ(ReadAllBytes(dir / "Dst.jxt"), "old");
    // Without the third argument the copy overwrites. The target resolves to Dst.jxt, which keeps
    // its spelling.
    copyFile(dir / "SRC.JXT", dir / "dst.jxt");
    EXPECT_EQ(ReadAllBytes(dir / "Dst.jxt"), "new");
    copyFile(dir / "src.jxt", dir / "Copy.jxt", false);
    EXPECT_EQ(FindFiles(dir / "*"), (std::vector<std::string>{"Copy.jxt", "Dst.jxt", "src.jxt"}));
    EXPECT_EQ(FileOpsErrorOf([&] { copyFile(dir / "none", dir / "x"); }), vb::err::FileNotFound);
}

// A copy that fills the disk is a full disk, not a device error; the copy keeps the source's
// permission bits, and a FIFO in the target's place is refused without waiting for a reader.
TEST(CopyFile, AFullDiskIsAFullDiskAndAFifoIsNoTarget) {
    TempFolder dir;
    dir.Add("big.jxd", std::string(64 * 1024, 'x'));
    ASSERT_EQ(chmod((dir / "big.jxd").c_str(), 0640), 0);
    // The limit is set in a child because a lowered hard limit cannot be raised again without
    // privilege, and the parent copies the full 64 KiB afterwards.
    const pid_t child = fork();
    if (child == 0) {
        // With the signal ignored, a write past the limit fails with an error instead of killing
        // the child.
        signal(SIGXFSZ, SIG_IGN);
        const struct rlimit limit { 8 * 1024, 8 * 1024 };
        setrlimit(RLIMIT_FSIZE, &limit);
        // The exit status carries the error number to the parent; only its low eight bits arrive,
        // so it has to stay below 256.
        _exit(FileOpsErrorOf([&] { copyFile(dir / "big.jxd", dir / "copy.jxd"); }));
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), vb::err::DiskFull);

    copyFile(dir / "big.jxd", dir / "whole.jxd");
    EXPECT_EQ(ReadAllBytes(dir / "whole.jxd"), std::string(64 * 1024, 'x'));
    struct stat st;
    ASSERT_EQ(stat((dir / "whole.jxd").c_str(), &st), 0);
    // The mask drops the file type bits and keeps only the permission bits.
    EXPECT_EQ(st.st_mode & 07777, 0640u);

    ASSERT_EQ(mkfifo((dir / "pipe.jxd").c_str(), 0600), 0);
    EXPECT_EQ(FileOpsErrorOf([&] { copyFile(dir / "big.jxd", dir / "pipe.jxd"); }),
              vb::err::PathFileAccessError);
}

TEST(FolderChanges, CreateAndRemove) {
    TempFolder dir;
    std::filesystem::create_directory(dir / "Apps");
    // Creates both missing levels in one call, below the existing Apps and not in a second folder
    // APPS.
    createFolder(dir / "APPS/New/Deeper");
    EXPECT_TRUE(std::filesystem::is_directory(dir / "Apps/New/Deeper"));
    createFolder(dir / "apps/new");  // existing: fine
    removeFolder(dir / "APPS/NEW/DEEPER");
    EXPECT_FALSE(exists(dir / "Apps/New/Deeper"));
    dir.Add("Apps/New/file");
    // A folder that still holds a file is not removed; any error number will do here.
    EXPECT_NE(FileOpsErrorOf([&] { removeFolder(dir / "apps/new"); }), 0);
}

TEST(LastWriteTime, LocalDateSerialOrZero) {
    TempFolder dir;
    const std::string file = dir.Add("line1.jxd", "x");
    std::tm local{};
    // tm_year counts from 1900 and tm_mon from 0, so the 2 below is March. The -1 in tm_isdst lets
    // mktime work out whether daylight saving time applies.
    local.tm_year = 2024 - 1900;
    local.tm_mon = 2;
    local.tm_mday = 15;
    local.tm_hour = 13;
    local.tm_min = 45;
    local.tm_sec = 30;
    local.tm_isdst = -1;
    const timespec times[2] = {{mktime(&local), 0}, {mktime(&local), 0}};
    ASSERT_EQ(utimensat(AT_FDCWD, file.c_str(), times, 0), 0);
    // 2024-03-15 is day 45366 counted from 1899-12-30.
    EXPECT_NEAR(lastWriteTime(dir / "LINE1.JXD"), 45366 + (13 * 3600 + 45 * 60 + 30) / 86400.0, 1e-9);
    // A missing file gives 0 here, whereas fileSize raises for one.
    EXPECT_EQ(lastWriteTime(dir / "line2.jxd"), 0);
}

TEST(FileSize, OfExistingAndMissingFiles) {
    TempFolder dir;
    dir.Add("a.jxd", "12345");
    EXPECT_EQ(fileSize(dir / "A.JXD"), 5);
    EXPECT_EQ(FileOpsErrorOf([&] { fileSize(dir / "b.jxd"); }), vb::err::FileNotFound);
}

TEST(TempFileName, CreatesDistinctEmptyFilesInTheFolder) {
    TempFolder dir;
    std::filesystem::create_directory(dir / "Work");
    std::set<std::string> names;
    for (int i = 0; i < 5; ++i) {
        const std::string name = tempFileName(dir / "WORK", "jxs");
        // The returned name uses the folder's spelling on disk, Work, not the WORK that was
        // passed.
        EXPECT_EQ(FolderOf(name), dir / "Work/");
        EXPECT_TRUE(FileNameOf(name).starts_with("jxs"));
        EXPECT_TRUE(FileNameOf(name).ends_with(".tmp"));
        EXPECT_EQ(fileSize(name), 0);
        names.insert(name);
    }
    // The set drops duplicates, so five entries mean five different names.
    EXPECT_EQ(names.size(), 5u);
    EXPECT_EQ(FileOpsErrorOf([&] { tempFileName(dir / "missing"); }), vb::err::PathNotFound);
}

}  // namespace
}  // namespace files
