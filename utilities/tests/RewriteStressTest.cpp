// Three adders, a reorganise loop, a move loop, the editor's save, an export appending to the two
// applications and an export making a copy of one, each run a process of its own, with processes
// killed at random moments: afterwards both applications open, every record is there once, every
// add and every append that ended with success among them, an append's records all or none, and
// every added record has exactly one transaction line.
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <random>
#include <thread>

#include "utilities/tests/WritersFixture.h"

namespace jxutil::testing {
namespace {

using RewriteStressTest = WritersFixture;

const auto kActivity = std::chrono::seconds(getenv("SECS") ? atoi(getenv("SECS")) : 20);

enum class Work { Add, Rewrite, Save, Append, CreateNew };

// One process slot of the test: what runs there now, restarted whenever it ends.
struct Slot {
    Work work = Work::Add;
    pid_t pid = -1;
    std::vector<int> tags;  // the add's record, the append's records
    bool killed = false;
};

TEST_F(RewriteStressTest, AddersRewritesAndKillsLoseAndDoubleNothing) {
    CreateTagged("PressA", {1, 2, 3});
    CreateTagged("PressB", {4, 5});
    std::mt19937 random(20261229);
    std::vector<Slot> adders(3);
    Slot reorganise, move, save, append, copy;
    std::vector<int> succeeded;              // tags of adds that ended with success
    std::vector<std::vector<int>> appended;  // records of appends that ended with success
    std::vector<std::vector<int>> appends;   // records of every append, whatever its end
    std::set<int> addTags;
    int nextTag = 100, kills = 0, rewritesDone = 0, savesDone = 0, appendsDone = 0, copiesDone = 0, saves = 0,
        copies = 0;
    const auto startAdder = [&](Slot& slot) {
        slot = {Work::Add, Add(nextTag % 2 ? "PressA" : "PressB", nextTag).pid, {nextTag}, false};
        addTags.insert(nextTag);
        ++nextTag;
    };
    const auto startReorganise = [&] {
        reorganise = {Work::Rewrite, StartForked([&] { return Reorganise("PressA"); }), {}, false};
    };
    const auto startMove = [&] {
        move = {Work::Rewrite, StartForked([&] { return MoveEverything("PressB", "PressA"); }), {}, false};
    };
    // Every other save rewrites the records too, in the same layout.
    const auto startSave = [&] {
        const bool records = ++saves % 2 == 0;
        save = {Work::Save,
                StartSave(saves % 4 < 2 ? "PressA" : "PressB",
                          [records](jxappl::EditorState& s) { s.StructureChanged = records; })
                    .pid,
                {},
                false};
    };
    // Each append takes the records of an application of its own, made for it.
    const auto startAppend = [&] {
        const std::string source = "Feed" + std::to_string(nextTag);
        const std::vector<int> tags{nextTag, nextTag + 1};
        const char* target = nextTag % 4 < 2 ? "PressA" : "PressB";
        nextTag += 2;
        CreateTagged(source, tags);
        append = {Work::Append, StartExport(source, target, kAppend, source).pid, tags, false};
        appends.push_back(tags);
    };
    const auto startCopy = [&] {
        copy = {Work::CreateNew,
                StartExport("PressB", "Copy", kCreateNew, "copy" + std::to_string(++copies)).pid,
                {},
                false};
    };
    // The slot's process has ended: its outcome counted. False while it runs.
    const auto ended = [&](Slot& slot, bool wait) {
        int status = 0;
        if (waitpid(slot.pid, &status, wait ? 0 : WNOHANG) != slot.pid) return false;
        const bool success = WIFEXITED(status) && WEXITSTATUS(status) == 0;
        switch (slot.work) {
            case Work::Add:
                if (success) succeeded.push_back(slot.tags.front());
                break;
            case Work::Rewrite: rewritesDone += success; break;
            case Work::Save: savesDone += success; break;
            case Work::Append:
                if (success) appended.push_back(slot.tags);
                appendsDone += success;
                break;
            case Work::CreateNew: copiesDone += success; break;
        }
        return true;
    };
    for (Slot& adder : adders) startAdder(adder);
    startReorganise();
    startMove();
    startSave();
    startAppend();
    startCopy();
    const auto until = std::chrono::steady_clock::now() + kActivity;
    auto nextKill = std::chrono::steady_clock::now() + std::chrono::milliseconds(300);
    while (std::chrono::steady_clock::now() < until) {
        for (Slot& adder : adders)
            if (ended(adder, false)) startAdder(adder);
        if (!getenv("NOREORG") && ended(reorganise, false)) startReorganise();
        if (!getenv("NOMOVE") && ended(move, false)) startMove();
        if (!getenv("NOSAVE") && ended(save, false)) startSave();
        if (!getenv("NOEXPORT") && ended(append, false)) startAppend();
        if (!getenv("NOEXPORT") && ended(copy, false)) startCopy();
        if (!getenv("NOKILL") && std::chrono::steady_clock::now() >= nextKill) {
            Slot* victims[] = {&adders[0], &adders[1], &adders[2], &reorganise, &move, &save, &append, &copy};
            Slot& victim = *victims[std::uniform_int_distribution<int>(0, 7)(random)];
            kill(victim.pid, SIGKILL);
            victim.killed = true;
            ++kills;
            nextKill = std::chrono::steady_clock::now() +
                       std::chrono::milliseconds(std::uniform_int_distribution<int>(100, 600)(random));
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    for (Slot& adder : adders) ended(adder, true);
    for (Slot* slot : {&reorganise, &move, &save, &append, &copy}) ended(*slot, true);

    // Both open, as a writer leaves them; then what a reader sees and the transaction lines.
    for (const char* name : {"PressA", "PressB"}) {
        jxaccess::JXaccess a;
        a.setOpenMode(jxaccess::FileUpdate);
        a.OpenFile(vb::Variant(Path(name)));
        EXPECT_TRUE(a.FileExists()) << name;
    }
    TagCounts records = Union({"PressA", "PressB"}), lines = AuditTags("PressA");
    for (const auto& [tag, n] : AuditTags("PressB")) lines[tag] += n;
    for (int tag : {1, 2, 3, 4, 5}) {
        EXPECT_EQ(records[tag], 1) << "record " << tag << " made before the runs";
        records.erase(tag);
    }
    for (const auto& [tag, n] : records) EXPECT_EQ(n, 1) << "record " << tag;
    TagCounts added;
    for (const auto& [tag, n] : records)
        if (addTags.count(tag)) added[tag] = n;
    EXPECT_EQ(lines, added) << "every added record has exactly one transaction line";
    for (int tag : succeeded)
        EXPECT_EQ(records.count(tag), 1u) << "add " << tag << " succeeded without its record";
    for (const std::vector<int>& tags : appends)
        EXPECT_EQ(records.count(tags.front()), records.count(tags.back()))
            << "append " << tags.front() << " in part";
    for (const std::vector<int>& tags : appended)
        EXPECT_EQ(records.count(tags.front()), 1u)
            << "append " << tags.front() << " succeeded without its records";
    // The copy is one whole view of PressB: records of the runs, each once.
    if (files::exists(Path("Copy.jxt"))) {
        for (const auto& [tag, n] : Tags("Copy")) {
            EXPECT_EQ(n, 1) << "copied record " << tag;
            EXPECT_TRUE(tag < nextTag) << "copied record " << tag << " of no run";
        }
    }
    EXPECT_GT(succeeded.size(), 20u);
    EXPECT_GT(rewritesDone, 2);
    EXPECT_GT(savesDone, 0);
    EXPECT_GT(appendsDone, 0);
    EXPECT_GT(copiesDone, 0);
    EXPECT_GT(kills, 10);
}

}  // namespace
}  // namespace jxutil::testing
