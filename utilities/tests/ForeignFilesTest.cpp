// Files beside an application that are no file of a run's own: another program's journal, a
// backup made by hand, a file spelled like a note. Every program leaves them as they are; a move
// beside a foreign file goes on, a rewrite whose journal's name is taken says so and changes
// nothing.
#include <gtest/gtest.h>

#include "utilities/tests/RewriteFixture.h"

namespace jxutil::testing {
namespace {

using ForeignFilesTest = RewriteFixture;

TEST_F(ForeignFilesTest, AMoveBesideAForeignFileGoesOnAndLeavesIt) {
    CreateTagged("Press1", {1, 2});
    CreateTagged("Arch", {3});
    files::WriteAllBytes(Path("Press1.jxw"), "a journal of another program");
    files::WriteAllBytes(Path("arch.JXP"), "a user's file");
    EXPECT_EQ(MoveEverything("Press1", "Arch"), 0);
    EXPECT_EQ(Tags("Arch"), (std::map<int, int>{{1, 1}, {2, 1}, {3, 1}}));
    EXPECT_TRUE(Tags("Press1").empty());
    EXPECT_EQ(files::ReadAllBytes(Path("Press1.jxw")), "a journal of another program");
    EXPECT_EQ(files::ReadAllBytes(Path("arch.JXP")), "a user's file");
}

// The archive gets the exchange's journal, as the source does: a file under its name stops the
// move before anything moves, and stays.
TEST_F(ForeignFilesTest, AMoveWhoseArchiveJournalsNameIsTakenChangesNothing) {
    CreateTagged("Press1", {1, 2});
    CreateTagged("Arch", {3});
    files::WriteAllBytes(Path("Arch.jxj"), "a journal of another program");
    EXPECT_EQ(MoveEverything("Press1", "Arch"), 1);
    EXPECT_EQ(Tags("Arch"), (std::map<int, int>{{3, 1}}));
    EXPECT_EQ(Tags("Press1"), (std::map<int, int>{{1, 1}, {2, 1}}));
    EXPECT_EQ(files::ReadAllBytes(Path("Arch.jxj")), "a journal of another program");
}

TEST_F(ForeignFilesTest, AReorganiseLeavesStrayFilesAndSaysWhenOneIsInItsWay) {
    CreateTagged("Press1", {1, 2});
    Delete("Press1", 2);
    files::WriteAllBytes(Path("Press1.bwd"), "a backup made by hand");
    EXPECT_EQ(Reorganise("Press1"), 0);
    EXPECT_EQ(files::ReadAllBytes(Path("Press1.bwd")), "a backup made by hand");
    EXPECT_EQ(Tags("Press1"), (std::map<int, int>{{1, 1}}));

    Append("Press1", {3});
    Delete("Press1", 3);
    files::WriteAllBytes(Path("Press1.jxj"), "a stray file");
    const std::string data = files::ReadAllBytes(Path("Press1.jxd"));
    ui::headless::Clear();
    EXPECT_EQ(Reorganise("Press1"), 1);
    EXPECT_EQ(files::ReadAllBytes(Path("Press1.jxj")), "a stray file");
    EXPECT_EQ(files::ReadAllBytes(Path("Press1.jxd")), data);
    EXPECT_EQ(files::ReadAllBytes(Path("Press1.bwd")), "a backup made by hand");
}

}  // namespace
}  // namespace jxutil::testing
