// Reorganises and moves of two applications of one folder run at once, each as its own process,
// and add programs adding to an application while it is rewritten, also when the rewrite is killed
// during its exchange: every record stays in exactly one application, every add that ended with
// success is there with its transaction line, and a run that could not go on says so.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>

#include <chrono>
#include <thread>

#include "platform/fs/File.h"
#include "utilities/tests/RewriteFixture.h"

namespace jxutil::testing {
namespace {

using ConcurrentRewriteTest = RewriteFixture;
using TagCounts = std::map<int, int>;

TagCounts Each(const std::vector<int>& tags) {
    TagCounts each;
    for (int tag : tags) each[tag] = 1;
    return each;
}

TEST_F(ConcurrentRewriteTest, TwoReorganisesOfOneFolderAtOnceKeepEachApplicationWhole) {
    CreateTagged("PressA", {});
    CreateTagged("PressB", {});
    std::vector<int> keptA, keptB;
    for (int round = 1; round <= 20; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const int a = 1000 + 10 * round, b = 2000 + 10 * round;
        Append("PressA", {a, a + 1});
        Append("PressB", {b, b + 1});
        Delete("PressA", a + 1);
        Delete("PressB", b);
        keptA.push_back(a);
        keptB.push_back(b + 1);
        const pid_t runA = StartForked([&] { return Reorganise("PressA"); });
        const pid_t runB = StartForked([&] { return Reorganise("PressB"); });
        const int endA = WaitFor(runA), endB = WaitFor(runB);
        // Each run holds its own application's lock and temporary set: neither has to give way.
        EXPECT_EQ(endA, 0);
        EXPECT_EQ(endB, 0);
        int allA = 0, allB = 0;
        EXPECT_EQ(Tags("PressA", &allA), Each(keptA));
        EXPECT_EQ(Tags("PressB", &allB), Each(keptB));
        // A run that ended without a word dropped its deleted records.
        if (endA == 0) {
            EXPECT_EQ(allA, static_cast<int>(keptA.size()));
        }
        if (endB == 0) {
            EXPECT_EQ(allB, static_cast<int>(keptB.size()));
        }
        if (HasFailure()) break;
    }
}

// Two reorganises of the same application at once with an add program beside them: the second
// waits for the first's lock, both reorganise (a Retry question of an exchange on the way, which a
// run without a display answers at once, apart; a refusal fails), and every record and every add
// stays once.
TEST_F(ConcurrentRewriteTest, TwoReorganisesOfOneApplicationAtOnceBesideAnAddKeepEveryRecordOnce) {
    CreateTagged("PressA", {});
    std::vector<int> kept, added;
    for (int round = 1; round <= 5; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const int a = 1000 + 10 * round;
        Append("PressA", {a, a + 1});
        Delete("PressA", a + 1);
        kept.push_back(a);
        const pid_t first = StartForked([&] { return Reorganise("PressA"); });
        const pid_t second = StartForked([&] { return Reorganise("PressA"); });
        const AddRun add = Add("PressA", a + 5);
        EXPECT_EQ(WaitFor(first), 0);
        EXPECT_EQ(WaitFor(second), 0);
        EXPECT_EQ(WaitFor(add), 0) << files::ReadAllBytes(add.errors);
        kept.push_back(a + 5);
        added.push_back(a + 5);
        EXPECT_EQ(Tags("PressA"), Each(kept));
        EXPECT_EQ(AuditTags("PressA"), Each(added));
        if (HasFailure()) break;
    }
}

TEST_F(ConcurrentRewriteTest, TwoMovesOfOneFolderAtOnceMoveEachRecordOnce) {
    CreateTagged("PressA", {});
    CreateTagged("PressB", {});
    std::vector<int> allA, allB;
    for (int round = 1; round <= 20; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const int a = 1000 + 10 * round, b = 2000 + 10 * round;
        Append("PressA", {a, a + 1});
        Append("PressB", {b, b + 1});
        allA.insert(allA.end(), {a, a + 1});
        allB.insert(allB.end(), {b, b + 1});
        const pid_t runA = StartForked([&] { return MoveEverything("PressA", "ArchA"); });
        const pid_t runB = StartForked([&] { return MoveEverything("PressB", "ArchB"); });
        const int endA = WaitFor(runA), endB = WaitFor(runB);
        EXPECT_EQ(endA, 0);
        EXPECT_EQ(endB, 0);
        for (const auto& [source, archive, all, end] :
             {std::tuple{"PressA", "ArchA", &allA, endA}, std::tuple{"PressB", "ArchB", &allB, endB}}) {
            TagCounts both = Tags(source);
            if (end == 0) {
                EXPECT_TRUE(both.empty()) << source << " kept records it moved";
            }
            for (const auto& [tag, n] : Tags(archive)) both[tag] += n;
            EXPECT_EQ(both, Each(*all)) << source;
        }
        if (HasFailure()) break;
    }
}

TEST_F(ConcurrentRewriteTest, AnAddWaitingForAKilledRewriteLandsInTheFilesLeft) {
    struct Case {
        const char* name;
        bool move;
        files::FileStep step;
        const char* pathEnd;  // the add program starts there; the rewrite is killed soon after
    };
    const Case cases[] = {
        {"reorganise killed in its copy", false, files::FileStep::Flush, "/$TEMP$PressA.jxd"},
        {"reorganise killed in its exchange", false, files::FileStep::Rename, "/PressA.jxd"},
        {"move killed in its copy", true, files::FileStep::Flush, "/$TEMP$PressA.jxd"},
        {"move killed in its exchange", true, files::FileStep::Rename, "/PressA.jxd"},
    };
    int tag = 0;
    // The add programs that the killed rewrites started become this process's children.
    prctl(PR_SET_CHILD_SUBREAPER, 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const char* name : {"PressA", "ArchA"})
            for (const char* extension : {".jxt", ".jxd", ".jxi", ".jxj", ".jxp", ".log"})
                std::filesystem::remove(Path(std::string(name) + extension));
        CreateTagged("PressA", {1, 2, 3});
        CreateTagged("ArchA", {});
        Delete("PressA", 2);
        const int added = 100 + ++tag;
        const pid_t rewrite = StartForked([&] {
            AddRun add;
            files::SetFileStepHookForTesting([&](files::FileStep step, const std::string& path) {
                if (add.pid < 0 && step == c.step && path.ends_with(c.pathEnd)) {
                    add = Add("PressA", added);
                    std::this_thread::sleep_for(std::chrono::milliseconds(700));
                    kill(getpid(), SIGKILL);
                }
                return 0;
            });
            return c.move ? MoveEverything("PressA", "ArchA") : Reorganise("PressA");
        });
        EXPECT_EQ(WaitFor(rewrite), -1) << "the rewrite was not killed";
        // The add program was the killed process's child: this process, its subreaper, waits for it.
        while (waitpid(-1, nullptr, 0) > 0) {
        }
        TagCounts both = Tags("PressA");
        for (const auto& [t, n] : Tags("ArchA")) both[t] += n;
        EXPECT_EQ(both, Each({1, 3, added}))
            << files::ReadAllBytes(Path("add" + std::to_string(added) + ".txt"));
        EXPECT_EQ(AuditTags("PressA"), Each({added}));
    }
    prctl(PR_SET_CHILD_SUBREAPER, 0);
}

TEST_F(ConcurrentRewriteTest, ReorganisesSucceedUnderAnAddEvery100Milliseconds) {
    CreateTagged("PressA", {1, 2, 3, 4});
    const pid_t reorganises = StartForked([&] {
        int failed = 0;
        for (int run = 0; run < 4; ++run) {
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            failed += Reorganise("PressA");
            ui::headless::Clear();
        }
        return failed;
    });
    std::vector<std::pair<int, AddRun>> adds;
    int status = -1;
    for (int tag = 1000; waitpid(reorganises, &status, WNOHANG) == 0; ++tag) {
        adds.emplace_back(tag, Add("PressA", tag));
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
        << "a reorganise under the adds did not succeed";
    std::vector<int> expected{1, 2, 3, 4};
    for (const auto& [tag, run] : adds) {
        EXPECT_EQ(WaitFor(run), 0) << files::ReadAllBytes(run.errors);
        expected.push_back(tag);
    }
    EXPECT_GT(adds.size(), 10u);
    EXPECT_EQ(Tags("PressA"), Each(expected));
    std::vector<int> addedTags;
    for (const auto& [tag, run] : adds) addedTags.push_back(tag);
    EXPECT_EQ(AuditTags("PressA"), Each(addedTags));
}

}  // namespace
}  // namespace jxutil::testing
