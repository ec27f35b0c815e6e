#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <functional>

#include "platform/fs/File.h"
#include "platform/fs/Path.h"
#include "platform/fs/WholeTextBound.h"
#include "platform/fs/tests/Support.h"
#include "platform/vb/Error.h"

namespace files {
namespace {

using fstest::TempFolder;
using Lines = std::vector<std::string>;

int32_t ErrorOf(const std::function<void()>& call) {
    try {
        call();
    } catch (const vb::Error& e) {
        return e.Number();
    }
    return 0;
}

TEST(WholeFile, BytesGoThroughUnchanged) {
    TempFolder dir;
    const std::string bytes("a\0b\r\n\xFF\xFE\x80", 8);
    WriteAllBytes(dir / "x.bin", bytes);
    EXPECT_EQ(ReadAllBytes(dir / "X.BIN"), bytes);
    AppendAllBytes(dir / "x.BIN", "tail");
    EXPECT_EQ(ReadAllBytes(dir / "x.bin"), bytes + "tail");
    AppendAllBytes(dir / "new.log", "one");
    EXPECT_EQ(ReadAllBytes(dir / "new.log"), "one");
    EXPECT_EQ(ErrorOf([&] { ReadAllBytes(dir / "missing.bin"); }), vb::err::FileNotFound);
}

TEST(WholeFile, WritersAppendingAtOnceKeepEveryLine) {
    TempFolder dir;
    const std::string log = dir / "audit.log";
    const int perWriter = 300;
    pid_t child = fork();
    ASSERT_GE(child, 0);
    const std::string line = child == 0 ? std::string(60, 'c') + "\r\n" : std::string(60, 'p') + "\r\n";
    for (int i = 0; i < perWriter; ++i) AppendAllBytes(log, line);
    if (child == 0) _exit(0);
    int status = 0;
    waitpid(child, &status, 0);
    Lines lines = SplitLines(ReadAllBytes(log));
    ASSERT_EQ(lines.size(), 2u * perWriter);
    for (const std::string& l : lines)
        EXPECT_TRUE(l == std::string(60, 'c') || l == std::string(60, 'p')) << l;
}

struct SplitCase {
    const char* name;
    std::string text;
    LineEnds ends;
    Lines lines;
};

TEST(SplitLines, CrLfRules) {
    const SplitCase cases[] = {
        {"crlf lines", "a\r\nb\r\n", LineEnds::CrLfOnly, {"a", "b"}},
        {"text after the last crlf is dropped", "a\r\nlast", LineEnds::CrLfOnly, {"a"}},
        {"lone cr and lf are text", "a\rb\nc\r\n", LineEnds::CrLfOnly, {"a\rb\nc"}},
        {"empty lines count", "\r\n\r\nx\r\n", LineEnds::CrLfOnly, {"", "", "x"}},
        {"nothing", "", LineEnds::CrLfOnly, {}},
        {"no line end at all", "only", LineEnds::CrLfOnly, {}},
        {"lenient: lf alone ends a line", "a\nb\r\nc", LineEnds::CrLfOrLf, {"a", "b", "c"}},
        {"lenient: lone cr stays", "a\rb\n", LineEnds::CrLfOrLf, {"a\rb"}},
        {"lenient: empty lines", "\n\r\n", LineEnds::CrLfOrLf, {"", ""}},
        {"any: cr lf, lone cr and lone lf", "a\r\nb\rc\nd", LineEnds::AnyLineEnd, {"a", "b", "c", "d"}},
        {"any: lf cr is two ends", "a\n\rb\r", LineEnds::AnyLineEnd, {"a", "", "b"}},
    };
    for (const auto& c : cases) EXPECT_EQ(SplitLines(c.text, c.ends), c.lines) << c.name;
}

TEST(WriteLines, EndsEveryLineWithCrLf) {
    TempFolder dir;
    WriteLines(dir / "a.ini", {"[GENERAL]", "", "TITLE=x"});
    EXPECT_EQ(ReadAllBytes(dir / "a.ini"), "[GENERAL]\r\n\r\nTITLE=x\r\n");
    EXPECT_EQ(ReadLines(dir / "A.INI"), (Lines{"[GENERAL]", "", "TITLE=x"}));
    EXPECT_EQ(JoinLines({}), "");
}

// Everything in the folder besides the file itself: temporary files must not stay behind.
std::vector<std::string> Leftovers(const TempFolder& dir) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir.Path())) {
        names.push_back(entry.path().filename().string());
    }
    return names;
}

TEST(ReplaceFile, ReplacesKeepingSpellingAndPermissions) {
    TempFolder dir;
    const std::string old = dir.Add("line1.jxt", "old");
    std::filesystem::permissions(old, std::filesystem::perms::owner_read |
                                          std::filesystem::perms::owner_write |
                                          std::filesystem::perms::group_read);
    replaceFile(dir / "LINE1.JXT", "new");
    EXPECT_EQ(ReadAllBytes(old), "new");
    EXPECT_EQ(Leftovers(dir), (std::vector<std::string>{"line1.jxt"}));
    EXPECT_EQ(std::filesystem::status(old).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
                  std::filesystem::perms::group_read);
}

TEST(ReplaceFile, CreatesAMissingFile) {
    TempFolder dir;
    replaceFile(dir / "New.jxt", "t");
    EXPECT_EQ(ReadAllBytes(dir / "New.jxt"), "t");
    EXPECT_EQ(Leftovers(dir), (std::vector<std::string>{"New.jxt"}));
}

struct FaultCase {
    const char* name;
    int fault;
    int32_t error;
};

TEST(ReplaceFile, AFailedWriteLeavesTheOldFile) {
    const FaultCase cases[] = {
        {"disk full", ENOSPC, vb::err::DiskFull},
        {"device error", EIO, vb::err::DeviceIOError},
    };
    for (const auto& c : cases) {
        TempFolder dir;
        const std::string old = dir.Add("line1.jxt", "old contents");
        SetWriteFaultForTesting(c.fault);
        try {
            replaceFile(old, "new contents", "JXAccess");
            ADD_FAILURE() << c.name << ": no error";
        } catch (const vb::Error& e) {
            EXPECT_EQ(e.Number(), c.error) << c.name;
            EXPECT_EQ(e.Source(), "JXAccess") << c.name;
        }
        SetWriteFaultForTesting(0);
        EXPECT_EQ(ReadAllBytes(old), "old contents") << c.name;
        EXPECT_EQ(Leftovers(dir), (std::vector<std::string>{"line1.jxt"})) << c.name;
    }
}

TEST(ReplaceFile, AReadOnlyFolderLeavesTheOldFile) {
    if (fstest::RunningAsRoot()) GTEST_SKIP() << "root may write into read-only folders";
    TempFolder dir;
    const std::string old = dir.Add("app/line1.jxt", "old");
    std::filesystem::permissions(dir / "app",
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    EXPECT_EQ(ErrorOf([&] { replaceFile(old, "new"); }), vb::err::PermissionDenied);
    EXPECT_EQ(ReadAllBytes(old), "old");
    EXPECT_EQ(FindFiles(dir / "app/*", EntryKind::Both), (std::vector<std::string>{"line1.jxt"}));
}

TEST(ReplaceFile, MissingFolderOrFolderInTheWay) {
    TempFolder dir;
    EXPECT_EQ(ErrorOf([&] { replaceFile(dir / "missing/x.jxt", "x"); }), vb::err::PathNotFound);
    std::filesystem::create_directories(dir / "busy/inner");
    EXPECT_EQ(ErrorOf([&] { replaceFile(dir / "busy", "x"); }), vb::err::PathFileAccessError);
    EXPECT_TRUE(std::filesystem::is_directory(dir / "busy/inner"));
    EXPECT_EQ(Leftovers(dir), (std::vector<std::string>{"busy"}));
}

// The replacement of line1.jxt while it is written and just before it takes the name: named for
// its target, locked, and left alone by a cleaner.
TEST(ReplaceFile, TheTemporaryIsNamedForItsTargetAndLockedUntilItHasTheName) {
    TempFolder dir;
    const std::string old = dir.Add("line1.jxt", "old");
    std::vector<std::string> seen;
    SetFileStepHookForTesting([&](FileStep step, const std::string& path) {
        if (step != FileStep::Write && step != FileStep::Rename) return 0;
        const std::string name = std::filesystem::path(path).filename().string();
        EXPECT_EQ(name.rfind(".jx-replace-line1.jxt-", 0), 0u) << name;
        EXPECT_EQ(name.size(), std::string(".jx-replace-line1.jxt-").size() + 6) << name;
        EXPECT_TRUE(lockedByAnother(path)) << name;
        RemoveLeftReplacements(old);
        EXPECT_TRUE(exists(path)) << name;
        seen.push_back(name);
        return 0;
    });
    replaceFile(dir / "LINE1.JXT", "new");
    SetFileStepHookForTesting({});
    EXPECT_EQ(seen.size(), 2u);
    EXPECT_EQ(ReadAllBytes(old), "new");
    EXPECT_EQ(Leftovers(dir), (std::vector<std::string>{"line1.jxt"}));
}

// A writer killed while it writes the replacement leaves it, nobody holding its lock: the cleaner of
// that file removes it, the file itself as it was.
TEST(ReplaceFile, AReplacementLeftByAKilledWriterIsRemovedByItsCleaner) {
    TempFolder dir;
    const std::string old = dir.Add("line1.jxt", "old");
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        SetFileStepHookForTesting([](FileStep step, const std::string&) {
            if (step == FileStep::Write) _exit(9);
            return 0;
        });
        replaceFile(old, "new");
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 9);
    ASSERT_EQ(Leftovers(dir).size(), 2u);
    RemoveLeftReplacements(dir / "Line1.JXT");
    EXPECT_EQ(Leftovers(dir), (std::vector<std::string>{"line1.jxt"}));
    EXPECT_EQ(ReadAllBytes(old), "old");
}

TEST(RemoveLeftReplacements, RemovesOnlyTheUnlockedReplacementsOfItsTarget) {
    struct Case {
        const char* name;
        const char* file;
        bool locked;
        bool removed;
    };
    const Case cases[] = {
        {"left replacement", ".jx-replace-line1.jxt-AbC123", false, true},
        {"left, in another letter case", ".jx-replace-LINE1.JXT-xyz789", false, true},
        {"being written", ".jx-replace-line1.jxt-Lock01", true, false},
        {"another file's", ".jx-replace-line10.jxt-AbC123", false, false},
        {"another member's", ".jx-replace-line1.jxt.V1-AbC123", false, false},
        {"random part too short", ".jx-replace-line1.jxt-AbC12", false, false},
        {"the target itself", "line1.jxt", false, false},
    };
    TempFolder dir;
    std::vector<int> locks;
    for (const Case& c : cases) {
        const std::string path = dir.Add(c.file, "x");
        if (!c.locked) continue;
        locks.push_back(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
        ASSERT_EQ(::flock(locks.back(), LOCK_EX | LOCK_NB), 0);
    }
    RemoveLeftReplacements(dir / "line1.jxt");
    for (const Case& c : cases) EXPECT_EQ(exists(dir / c.file), !c.removed) << c.name;
    // A name that is no replacement's is never removed, whoever asks.
    EXPECT_FALSE(RemoveIfLeftReplacement(dir / "line1.jxt"));
    EXPECT_TRUE(exists(dir / "line1.jxt"));
    EXPECT_TRUE(RemoveIfLeftReplacement(dir / ".jx-replace-line10.jxt-AbC123"));
    for (int fd : locks) ::close(fd);
    EXPECT_TRUE(RemoveIfLeftReplacement(dir / ".jx-replace-line1.jxt-Lock01"));
}

TEST(ReplaceFile, AVeryLongNameStillHasAReplacement) {
    TempFolder dir;
    const std::string name = std::string(250, 'n') + ".jxt";
    replaceFile(dir / name, "new");
    EXPECT_EQ(ReadAllBytes(dir / name), "new");
    EXPECT_EQ(Leftovers(dir), (std::vector<std::string>{name}));
}

}  // namespace
}  // namespace files

namespace files {
namespace {

// A text file larger than any the system writes (a sparse one: nothing is written) is refused by
// name before anything of it is read; one at the bound is read.
TEST(WholeText, AFileBeyondTheBoundIsRefusedByName) {
    TempFolder dir;
    dir.Add("huge.mrg", "");
    std::filesystem::resize_file(dir / "huge.mrg", int64_t{6} << 30);
    dir.Add("edge.jxt", "");
    std::filesystem::resize_file(dir / "edge.jxt", kMaxWholeTextBytes);
    const std::string huge = dir / "huge.mrg";
    for (const auto& read : std::vector<std::function<void()>>{
             [&] { ReadText(huge); }, [&] { ReadWholeTextBytes(huge); }, [&] { ReadLines(huge); }}) {
        try {
            read();
            ADD_FAILURE() << "read";
        } catch (const vb::Error& e) {
            EXPECT_EQ(e.Number(), vb::err::OutOfMemory);
            EXPECT_EQ(e.Description(), TooLargeText(huge, int64_t{6} << 30));
        }
    }
    EXPECT_EQ(TooLargeText("/a/huge.mrg", 6442450944),
              "File /a/huge.mrg is too large to read: 6442450944 bytes, where at most 67108864 are read.");
    EXPECT_EQ(ReadWholeTextBytes(dir / "edge.jxt").size(), static_cast<size_t>(kMaxWholeTextBytes));
}

}  // namespace
}  // namespace files
