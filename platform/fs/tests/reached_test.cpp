#include "platform/fs/Reached.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "platform/fs/tests/Support.h"
#include "platform/vb/Error.h"

namespace files {
namespace {

using fstest::TempFolder;

// A file is the same whatever name reaches it: its own, another letter case (found as the system
// finds names), a hard link, a link to it and a name under a linked folder; another file is not.
TEST(Reached, TheSameFileByEveryNameThatReachesIt) {
    TempFolder dir;
    dir.Add("app/Line1.jxd", "records");
    dir.Add("app/other.txt", "text");
    std::filesystem::create_hard_link(dir / "app/Line1.jxd", dir / "hard.log");
    std::filesystem::create_symlink(dir / "app/Line1.jxd", dir / "soft.log");
    std::filesystem::create_directory_symlink(dir / "app", dir / "linked");
    const FileIdentity own = Reached(dir / "app/Line1.jxd");
    ASSERT_TRUE(own);
    const struct {
        std::string name;
        bool same;
    } cases[] = {
        {dir / "app/LINE1.JXD", true},    {dir / "hard.log", true},       {dir / "soft.log", true},
        {dir / "linked/line1.jxd", true}, {dir / "app/other.txt", false}, {dir / "missing", false},
    };
    for (const auto& c : cases) EXPECT_EQ(SameFile(Reached(c.name), own), c.same) << c.name;
    EXPECT_EQ(NamesOfFile(dir / "soft.log"), 2);
    EXPECT_EQ(NamesOfFile(dir / "app/other.txt"), 1);
    EXPECT_EQ(NamesOfFile(dir / "missing"), 0);
    EXPECT_TRUE(IsLink(dir / "soft.log"));
    EXPECT_FALSE(IsLink(dir / "hard.log"));
    EXPECT_EQ(RealPathOf(dir / "soft.log"), std::filesystem::canonical(dir / "app/Line1.jxd").string());
    EXPECT_EQ(RealPathOf(dir / "linked/new.txt"),
              (std::filesystem::canonical(dir / "app") / "new.txt").string());
}

TEST(Reached, KindsOfWhatANameReaches) {
    TempFolder dir;
    dir.Add("file", "x");
    ASSERT_EQ(mkfifo((dir / "fifo").c_str(), 0600), 0);
    std::filesystem::create_symlink(dir / "fifo", dir / "link");
    const struct {
        std::string name;
        FileKind kind;
    } cases[] = {
        {dir / "file", FileKind::Regular}, {dir / "fifo", FileKind::Fifo},  {dir / "link", FileKind::Fifo},
        {dir.Path(), FileKind::Folder},    {"/dev/null", FileKind::Device}, {dir / "none", FileKind::Missing},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(KindReached(c.name), c.kind) << c.name;
        const bool passes = c.kind == FileKind::Regular || c.kind == FileKind::Missing;
        try {
            RefuseUnlessRegularOrMissing(c.name, "Test");
            EXPECT_TRUE(passes) << c.name;
        } catch (const vb::Error& e) {
            EXPECT_FALSE(passes) << c.name;
            EXPECT_EQ(e.Description(), NotAFileText(c.name, c.kind));
        }
    }
}

}  // namespace
}  // namespace files
