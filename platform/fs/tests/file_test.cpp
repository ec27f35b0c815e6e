/*
 * Exercises the File handle on real files: open modes, error numbers, positioned and sequential
 * access, moving, the refusal of anything that is not a regular file, and injected write faults.
 * Tests that touch the disk work in their own TempFolder and often check what is left there as
 * well as the result of the call. ErrorOf reduces a failure to the number of its vb::Error; tests
 * that also look at the source or the description catch the error themselves. Several names are
 * asked for in another letter case than the one on disk, because lookups must find them
 * regardless.
 */
#include "platform/fs/File.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/fs/Path.h"
#include "platform/fs/tests/Support.h"
#include "platform/vb/Error.h"

namespace files {
namespace {

using fstest::TempFolder;

// The error number a call raises, 0 when it raises none.
template <class F>
int32_t ErrorOf(F&& call) {
    // Only vb::Error is turned into a number; another exception passes through and fails the test.
    try {
        call();
    } catch (const vb::Error& e) {
        return e.Number();
    }
    return 0;
}

TEST(File, NoneHandle) {
    File file;
    EXPECT_FALSE(file.IsOpen());
    file.Close();  // closing nothing is fine
    EXPECT_FALSE(file.IsOpen());
}

// One row of the open table. With existing set, the folder holds Line1.jxd with the contents "old"
// before the open; an error of 0 means the open must succeed.
struct OpenCase {
    const char* name;
    OpenMode mode;
    bool existing;
    int32_t error;
    const char* contentAfter;  // nullptr: no file afterwards
};

TEST(File, OpenModes) {
    const OpenCase cases[] = {
        {"read existing", OpenMode::Read, true, 0, "old"},
        {"read missing", OpenMode::Read, false, vb::err::FileNotFound, nullptr},
        {"read-write existing keeps contents", OpenMode::ReadWrite, true, 0, "old"},
        {"read-write missing creates", OpenMode::ReadWrite, false, 0, ""},
        {"create-truncate existing empties", OpenMode::CreateTruncate, true, 0, ""},
        {"create-truncate missing creates", OpenMode::CreateTruncate, false, 0, ""},
    };
    for (const auto& c : cases) {
        TempFolder dir;
        if (c.existing) dir.Add("Line1.jxd", "old");
        EXPECT_EQ(ErrorOf([&] { File::Open(dir / "LINE1.JXD", c.mode).Close(); }), c.error) << c.name;
        const auto files = FindFiles(dir / "*");
        if (c.contentAfter) {
            // Exactly one entry shows that opening LINE1.JXD did not create a second file beside
            // Line1.jxd. An existing file keeps its spelling, a new one takes the spelling asked
            // for.
            ASSERT_EQ(files.size(), 1u) << c.name;
            EXPECT_EQ(files[0], c.existing ? "Line1.jxd" : "LINE1.JXD") << c.name;
            EXPECT_EQ(ReadAllBytes(dir / files[0]), c.contentAfter) << c.name;
        } else {
            EXPECT_TRUE(files.empty()) << c.name;
        }
    }
}

TEST(File, ErrorsCarryNumberAndSource) {
    TempFolder dir;
    try {
        // ReadWrite creates a missing file but not a missing folder, so this is a path error, not
        // a file error.
        File::Open(dir / "missing/x.jxd", OpenMode::ReadWrite, "JXAccess");
        FAIL() << "no error";
    } catch (const vb::Error& e) {
        EXPECT_EQ(e.Number(), vb::err::PathNotFound);
        EXPECT_EQ(e.Source(), "JXAccess");
        EXPECT_EQ(e.Description(), vb::StandardDescription(vb::err::PathNotFound));
    }
    EXPECT_EQ(ErrorOf([&] { File::Open(dir.Path(), OpenMode::Read); }), vb::err::PathFileAccessError);
    dir.Add("plain");
    // A regular file used as a folder counts as a missing path.
    EXPECT_EQ(ErrorOf([&] { File::Open(dir / "plain/x", OpenMode::Read); }), vb::err::PathNotFound);
}

TEST(File, PermissionDenied) {
    if (fstest::RunningAsRoot()) GTEST_SKIP() << "root may open any file, so permissions refuse nothing";
    TempFolder dir;
    const std::string locked = dir.Add("locked.jxd", "x");
    // Takes away every permission bit of the file. The folder can still be cleaned up, since
    // removing a file needs rights on its folder, not on the file.
    std::filesystem::permissions(locked, std::filesystem::perms::none);
    EXPECT_EQ(ErrorOf([&] { File::Open(locked, OpenMode::Read); }), vb::err::PermissionDenied);
    EXPECT_FALSE(File::CanOpenForWriting(locked));
}

TEST(File, PositionedIoBeyondFourGigabytes) {
    TempFolder dir;
    File file = File::Open(dir / "big.jxd", OpenMode::CreateTruncate);
    constexpr int64_t far = 5LL * 1024 * 1024 * 1024 + 3;  // past every 32-bit offset
    file.WriteAt(far, "record");
    file.WriteAt(10, "head");
    // The size is set by the farthest write, 5368709123 + 6 = 5368709129; the later write at
    // offset 10 does not change it.
    EXPECT_EQ(file.Size(), far + 6);
    EXPECT_EQ(file.ReadAt(far, 6), "record");
    EXPECT_EQ(file.ReadAt(far + 2, 100), "cord");  // short read at the end
    EXPECT_EQ(file.ReadAt(far + 6, 10), "");
    EXPECT_EQ(file.ReadAt(far - 2, 3), std::string("\0\0r", 3));  // the gap reads as zero bytes
    EXPECT_EQ(file.ReadAt(8, 6), std::string("\0\0head", 6));
    file.SetEndOfFile(far + 3);
    EXPECT_EQ(file.ReadAt(far, 10), "rec");
    file.Close();
    EXPECT_EQ(fileSize(dir / "big.jxd"), far + 3);
}

TEST(File, CurrentPositionAndEndOfFile) {
    TempFolder dir;
    File file = File::Open(dir / "a.bin", OpenMode::ReadWrite);
    file.Write("abcdef");
    EXPECT_EQ(file.Position(), 6);
    file.Seek(2);
    EXPECT_EQ(file.Read(2), "cd");
    // The read moved the position from 2 to 4, so XY replaces "ef" and the position ends at 6
    // again.
    file.Write("XY");
    EXPECT_EQ(file.Position(), 6);
    file.SetEndOfFile(8);
    // Growing the file from 6 to 8 bytes fills the new end with zeros, so the expected string
    // needs its length spelled out.
    EXPECT_EQ(file.ReadAt(0, 10), std::string("abcdXY\0\0", 8));
    file.SetEndOfFile(3);
    EXPECT_EQ(file.Size(), 3);
    EXPECT_EQ(ErrorOf([&] { file.Seek(-1); }), vb::err::BadFileNameOrNumber);
}

TEST(File, MovedHandleOwnsTheFile) {
    TempFolder dir;
    File first = File::Open(dir / "a.bin", OpenMode::ReadWrite);
    File second = std::move(first);
    // Looking at the moved-from handle is intended: it must be as empty as a default one, so that
    // only second owns the open file.
    EXPECT_FALSE(first.IsOpen());
    ASSERT_TRUE(second.IsOpen());
    second.WriteAt(0, "ok");
    second.Close();
    EXPECT_EQ(ReadAllBytes(dir / "a.bin"), "ok");
}

// A name that reaches no regular file (a FIFO, a device, a folder, also through a link) is refused
// by every open and every whole-file call at once, naming the file: none of them waits for a peer
// of the FIFO or writes into the device. An alarm ends a run that would wait instead of passing.
TEST(File, WhatIsNoRegularFileIsRefusedAtOnceByEveryOpen) {
    TempFolder dir;
    ASSERT_EQ(mkfifo((dir / "fifo").c_str(), 0600), 0);
    std::filesystem::create_directory(dir / "folder");
    std::filesystem::create_symlink(dir / "fifo", dir / "link-to-fifo");
    std::vector<std::string> names = {dir / "fifo", dir / "folder", dir / "link-to-fifo"};
    // Not every system has this device. Where it exists, a write to it fails with a full disk, so
    // the "not a file" error expected below shows that the refusal came before any write.
    if (std::filesystem::exists("/dev/full")) names.push_back("/dev/full");
    const std::pair<const char*, std::function<void(const std::string&)>> calls[] = {
        {"Read", [](const std::string& p) { File::Open(p, OpenMode::Read); }},
        {"ReadWrite", [](const std::string& p) { File::Open(p, OpenMode::ReadWrite); }},
        {"ReadWriteExisting", [](const std::string& p) { File::Open(p, OpenMode::ReadWriteExisting); }},
        {"CreateTruncate", [](const std::string& p) { File::Open(p, OpenMode::CreateTruncate); }},
        {"ReadAllBytes", [](const std::string& p) { ReadAllBytes(p); }},
        {"WriteAllBytes", [](const std::string& p) { WriteAllBytes(p, "x"); }},
        {"AppendAllBytes", [](const std::string& p) { AppendAllBytes(p, "x"); }},
        {"ReadText", [](const std::string& p) { ReadText(p); }},
    };
    // One limit of 20 seconds for all names and calls together; the default action of the signal
    // ends the process.
    alarm(20);
    for (const std::string& name : names) {
        for (const auto& [what, call] : calls) {
            SCOPED_TRACE(name + " " + what);
            try {
                call(name);
                ADD_FAILURE() << "no error";
            } catch (const vb::Error& e) {
                EXPECT_EQ(e.Number(), vb::err::PathFileAccessError);
                // The error must carry the name as the caller gave it, so for the link it is the
                // link's name and not that of the FIFO behind it.
                EXPECT_NE(e.Description().find(name), std::string::npos) << e.Description();
                EXPECT_NE(e.Description().find("not a file"), std::string::npos) << e.Description();
            }
        }
        // These three report the refusal by their return value (false, empty text, -1) and must
        // not raise.
        EXPECT_FALSE(File::CanOpenForWriting(name)) << name;
        EXPECT_EQ(ReadFirstBytes(name, 4), "") << name;
        EXPECT_EQ(openRegularReadOnly(name), -1) << name;
    }
    // Cancels the pending alarm, which would otherwise end the process during a later test.
    alarm(0);
}

TEST(File, WriteFaultHookRaisesTheDeviceErrors) {
    TempFolder dir;
    File file = File::Open(dir / "a.bin", OpenMode::ReadWrite);
    const std::pair<int, int32_t> cases[] = {{ENOSPC, vb::err::DiskFull}, {EIO, vb::err::DeviceIOError}};
    for (const auto& [fault, number] : cases) {
        // The fault stays set until it is changed, so each turn resets it to 0. ErrorOf returns
        // after the error, so the reset is reached.
        SetWriteFaultForTesting(fault);
        EXPECT_EQ(ErrorOf([&] { file.WriteAt(0, "x"); }), number);
        SetWriteFaultForTesting(0);
    }
    // The same handle can be written again after the failures.
    file.WriteAt(0, "x");
    EXPECT_EQ(file.Size(), 1);
}

TEST(File, OneWriteFaultHitsOnlyTheWriteItCounts) {
    TempFolder dir;
    File file = File::Open(dir / "a.bin", OpenMode::ReadWrite);
    // The 1 is the number of writes let through before the failing one: "a" is written, "b"
    // raises, and "c" goes through without any reset.
    FailOneWriteForTesting(EIO, 1);
    file.WriteAt(0, "a");
    EXPECT_EQ(ErrorOf([&] { file.WriteAt(1, "b"); }), vb::err::DeviceIOError);
    file.WriteAt(1, "c");
    EXPECT_EQ(file.ReadAt(0, 8), "ac");
}

TEST(File, CanOpenForWritingCreatesNothing) {
    TempFolder dir;
    dir.Add("Existing.jxd", "x");
    EXPECT_TRUE(File::CanOpenForWriting(dir / "EXISTING.JXD"));
    // A name that does not exist yet counts as writable when its folder exists.
    EXPECT_TRUE(File::CanOpenForWriting(dir / "new.jxd"));
    EXPECT_FALSE(File::CanOpenForWriting(dir / "missing/new.jxd"));
    EXPECT_FALSE(File::CanOpenForWriting(dir.Path()));
    // Only Existing.jxd remains, so the successful probe for new.jxd left no file behind.
    EXPECT_EQ(FindFiles(dir / "*").size(), 1u);
}

TEST(File, ReadOnlyFolderRefusesNewFiles) {
    if (fstest::RunningAsRoot()) GTEST_SKIP() << "root may write into read-only folders";
    TempFolder dir;
    std::filesystem::create_directory(dir / "ro");
    // Without the write bit no name can be added to the folder. Read and execute stay, so the path
    // still resolves and the error is a refused permission, and the empty folder can be listed and
    // removed at the end.
    std::filesystem::permissions(dir / "ro",
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    EXPECT_FALSE(File::CanOpenForWriting(dir / "ro/new.jxd"));
    EXPECT_EQ(ErrorOf([&] { File::Open(dir / "ro/new.jxd", OpenMode::ReadWrite); }),
              vb::err::PermissionDenied);
}

}  // namespace
}  // namespace files
