// Three adders, a reorganise loop and a move loop on two applications of one folder, each run a
// process of its own, with processes killed at random moments: afterwards both applications open,
// every record is there once, every add that ended with success among them, and every record has
// exactly one transaction line.
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <random>
#include <thread>

#include "utilities/tests/RewriteFixture.h"

namespace jxutil::testing {
namespace {

using RewriteStressTest = RewriteFixture;

const auto kActivity = std::chrono::seconds(getenv("SECS") ? atoi(getenv("SECS")) : 20);

// One process slot of the test: what runs there now, restarted whenever it ends.
struct Slot {
    pid_t pid = -1;
    int tag = 0;  // the add's record, for an adder
    bool killed = false;
};

TEST_F(RewriteStressTest, AddersRewritesAndKillsLoseAndDoubleNothing) {
    CreateTagged("PressA", {1, 2, 3});
    CreateTagged("PressB", {4, 5});
    std::mt19937 random(20261229);
    std::vector<Slot> adders(3);
    Slot reorganise, move;
    std::vector<int> succeeded;  // tags of adds that ended with success
    int nextTag = 100, kills = 0, rewritesDone = 0;
    const auto startAdder = [&](Slot& slot) {
        slot = {Add(nextTag % 2 ? "PressA" : "PressB", nextTag).pid, nextTag, false};
        ++nextTag;
    };
    const auto startReorganise = [&] {
        reorganise = {StartForked([&] { return Reorganise("PressA"); }), 0, false};
    };
    const auto startMove = [&] {
        move = {StartForked([&] { return MoveEverything("PressB", "PressA"); }), 0, false};
    };
    // The slot's process has ended: its outcome counted. False while it runs.
    const auto ended = [&](Slot& slot, bool wait) {
        int status = 0;
        if (waitpid(slot.pid, &status, wait ? 0 : WNOHANG) != slot.pid) return false;
        const bool success = WIFEXITED(status) && WEXITSTATUS(status) == 0;
        if (slot.tag != 0 && success) succeeded.push_back(slot.tag);
        if (slot.tag == 0 && success) ++rewritesDone;
        return true;
    };
    for (Slot& adder : adders) startAdder(adder);
    startReorganise();
    startMove();
    const auto until = std::chrono::steady_clock::now() + kActivity;
    auto nextKill = std::chrono::steady_clock::now() + std::chrono::milliseconds(300);
    while (std::chrono::steady_clock::now() < until) {
        for (Slot& adder : adders)
            if (ended(adder, false)) startAdder(adder);
        if (!getenv("NOREORG") && ended(reorganise, false)) startReorganise();
        if (!getenv("NOMOVE") && ended(move, false)) startMove();
        if (!getenv("NOKILL") && std::chrono::steady_clock::now() >= nextKill) {
            Slot* victims[] = {&adders[0], &adders[1], &adders[2], &reorganise, &move};
            Slot& victim = *victims[std::uniform_int_distribution<int>(0, 4)(random)];
            kill(victim.pid, SIGKILL);
            victim.killed = true;
            ++kills;
            nextKill = std::chrono::steady_clock::now() +
                       std::chrono::milliseconds(std::uniform_int_distribution<int>(100, 600)(random));
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    for (Slot& adder : adders) ended(adder, true);
    ended(reorganise, true);
    ended(move, true);

    // Both open, as a writer leaves them; then what a reader sees and the transaction lines.
    for (const char* name : {"PressA", "PressB"}) {
        jxaccess::JXaccess a;
        a.setOpenMode(jxaccess::FileUpdate);
        a.OpenFile(vb::Variant(Path(name)));
        EXPECT_TRUE(a.FileExists()) << name;
    }
    std::map<int, int> records = Tags("PressA"), lines = AuditTags("PressA");
    for (const auto& [tag, n] : Tags("PressB")) records[tag] += n;
    for (const auto& [tag, n] : AuditTags("PressB")) lines[tag] += n;
    for (int tag : {1, 2, 3, 4, 5}) {
        EXPECT_EQ(records[tag], 1) << "record " << tag << " made before the runs";
        records.erase(tag);
    }
    for (const auto& [tag, n] : records) EXPECT_EQ(n, 1) << "record " << tag;
    EXPECT_EQ(lines, records) << "every added record has exactly one transaction line";
    for (int tag : succeeded)
        EXPECT_EQ(records.count(tag), 1u) << "add " << tag << " succeeded without its record";
    EXPECT_GT(succeeded.size(), 20u);
    EXPECT_GT(rewritesDone, 2);
    EXPECT_GT(kills, 10);
}

}  // namespace
}  // namespace jxutil::testing
