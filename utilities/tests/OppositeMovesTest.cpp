// Two moves at once in opposite directions, each as its own process: G into archive H and H into
// archive G. Each needs both applications' locks; taken in the one order of every program, the
// second waits for the first and then runs: both end without a word, one after the other, and every
// record is kept once.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/fs/File.h"
#include "platform/ui/Ui.h"
#include "utilities/tests/AddProgram.h"
#include "utilities/tests/RewriteFixture.h"

namespace jxutil::testing {
namespace {

using OppositeMovesTest = RewriteFixture;
using TagCounts = std::map<int, int>;

// A forked move that starts once the test closes the pipe `start`, letting both go at the same
// moment: its exit status is the records it moved, 0 when it refused; its messages go to `said`.
// (An exchange step that meets the other run's look at the files is retried, with a message.)
pid_t StartMoveOnSignal(const int (&start)[2], const std::string& said,
                        const std::function<int(int32_t&)>& move) {
    return StartForked([&] {
        // The end of the pipe, once every writing end is closed.
        close(start[1]);
        char go = 0;
        (void)!read(start[0], &go, 1);
        int32_t moved = 0;
        move(moved);
        for (const ui::Shown& shown : ui::headless::Log())
            files::AppendAllBytes(said, std::to_string(getpid()) + ": " + shown.prompt + "\n");
        return static_cast<int>(moved);
    });
}

TEST_F(OppositeMovesTest, BothRunOneAfterTheOtherAndKeepEveryRecordOnce) {
    CreateTagged("G", {});
    CreateTagged("H", {});
    TagCounts all;
    for (int round = 1; round <= 12; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        std::filesystem::remove(temp / "said.txt");
        const int g = 1000 + 10 * round, h = 2000 + 10 * round;
        Append("G", {g, g + 1});
        Append("H", {h});
        for (int tag : {g, g + 1, h}) all[tag] = 1;
        int beforeG = 0, beforeH = 0;
        for (const auto& [tag, count] : Tags("G")) beforeG += count;
        for (const auto& [tag, count] : Tags("H")) beforeH += count;

        int start[2];
        ASSERT_EQ(pipe(start), 0);
        const pid_t intoH = StartMoveOnSignal(
            start, Path("said.txt"), [&](int32_t& moved) { return MoveEverything("G", "H", &moved); });
        const pid_t intoG = StartMoveOnSignal(
            start, Path("said.txt"), [&](int32_t& moved) { return MoveEverything("H", "G", &moved); });
        close(start[0]);
        close(start[1]);  // both go
        const int movedIntoH = WaitFor(intoH), movedIntoG = WaitFor(intoG);

        // Neither gave up waiting for the other, and the second moved what the first had put in
        // its source: they ran one after the other.
        const int everything = beforeG + beforeH;
        EXPECT_TRUE((movedIntoH == beforeG && movedIntoG == everything) ||
                    (movedIntoG == beforeH && movedIntoH == everything))
            << "moved into H " << movedIntoH << ", into G " << movedIntoG << " of " << beforeG << " + "
            << beforeH << "\n"
            << (files::exists(Path("said.txt")) ? files::ReadAllBytes(Path("said.txt")) : "");
        TagCounts union_ = Tags("G");
        for (const auto& [tag, count] : Tags("H")) union_[tag] += count;
        EXPECT_EQ(union_, all);
        EXPECT_TRUE(Tags("G").empty() || Tags("H").empty());
        if (HasFailure()) break;
    }
}

}  // namespace
}  // namespace jxutil::testing
