#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/ini/tests/TraceCapture.h"
#include "scheduler/EventWatcher.h"
#include "scheduler/testing/FakeLiveValueClient.h"
#include "scheduler/testing/TaskWorld.h"
#include "testing/TempFolder.h"

namespace {

using sched::JXTask;

class Watcher : public ::testing::Test {
protected:
    Watcher() {
        auto made = std::make_unique<schedtest::FakeLiveValueClient>();
        client = made.get();
        watcher = std::make_unique<sched::frmEventHandler>(
            flags, world.tasks, world.addresses, [this] { return singleMode; }, std::move(made));
        watcher->Load(25);
    }

    JXTask& Task(const std::string& name, const std::string& event, const std::string& condition = "") {
        JXTask& task = world.tasks.Add(name, 0, 0, "p", "");
        task.setEventAddress(event);
        task.setConditionAddress(condition);
        task.setEnabled(true);
        return task;
    }
    // One watcher event and, when a read started, its answer.
    void Cycle(const std::string& answer = "v") {
        watcher->tmrComsrv_Timer();
        client->Answer(answer);
    }

    jxtest::TempFolder folder;
    sched::SchedulerFlags flags;
    schedtest::TaskWorld world;
    bool singleMode = false;
    schedtest::FakeLiveValueClient* client = nullptr;
    std::unique_ptr<sched::frmEventHandler> watcher;
};

TEST_F(Watcher, OneAnswerReachesEveryMatchingItem) {
    JXTask& a = Task("A", " dde:s|t!x ");
    JXTask& b = Task("B", "", "DDE:S|T!X");
    JXTask& c = Task("C", "other");
    EXPECT_TRUE(client->Silent());
    watcher->tmrComsrv_Timer();
    ASSERT_EQ(client->asyncReads, std::vector<std::string>{" dde:s|t!x "});
    EXPECT_TRUE(flags.ReadPending);
    EXPECT_FALSE(watcher->tmrComsrv.Enabled());
    client->Answer("7");
    EXPECT_EQ(a.AddressObj()->EventValue, "7");
    EXPECT_TRUE(a.AddressObj()->EventStatus);
    EXPECT_EQ(b.AddressObj()->ConditionValue, "7");
    EXPECT_TRUE(b.AddressObj()->ConditionStatus);
    EXPECT_EQ(c.AddressObj()->EventValue, "");
    EXPECT_FALSE(flags.ReadPending);
    EXPECT_TRUE(watcher->tmrComsrv.Enabled());
}

TEST_F(Watcher, FailedReadStoresStatusFalse) {
    JXTask& a = Task("A", "a.io");
    a.AddressObj()->EventValue = "old";
    a.AddressObj()->EventStatus = true;
    watcher->tmrComsrv_Timer();
    client->Answer("", false);
    EXPECT_FALSE(a.AddressObj()->EventStatus);
    EXPECT_EQ(a.AddressObj()->EventValue, "");
}

TEST_F(Watcher, NoEnabledAddressNoRead) {
    Task("A", "");
    JXTask& off = Task("B", "b.io", "c.io");
    off.setEnabled(false);
    for (int i = 0; i < 5; ++i) Cycle();
    EXPECT_TRUE(client->asyncReads.empty());
    EXPECT_FALSE(flags.ReadPending);
}

TEST_F(Watcher, HighPriorityAlternatesConditionAndEvent) {
    Task("A", "a.ev", "a.co");
    JXTask& b = Task("B", "b.ev", "b.co");
    b.AddressObj()->HighPriority = true;
    for (int i = 0; i < 4; ++i) Cycle();
    EXPECT_EQ(client->asyncReads, (std::vector<std::string>{"b.co", "b.ev", "b.co", "b.ev"}));
}

TEST_F(Watcher, RoundRobinOrder) {
    Task("A", "a.ev", "a.co");
    Task("B", "b.ev", "");
    Task("C", "", "c.co");
    for (int i = 0; i < 8; ++i) Cycle();
    EXPECT_EQ(client->asyncReads,
              (std::vector<std::string>{"a.ev", "a.co", "b.ev", "c.co", "a.ev", "a.co", "b.ev", "c.co"}));
}

TEST_F(Watcher, SingleModeWithRunningTaskReadsNothing) {
    Task("A", "a.ev");
    singleMode = true;
    flags.TaskStarted = true;
    Cycle();
    EXPECT_TRUE(client->asyncReads.empty());
    flags.TaskStarted = false;
    Cycle();
    EXPECT_EQ(client->asyncReads.size(), 1u);
}

TEST_F(Watcher, NeverTwoReadsInFlight) {
    Task("A", "a.ev");
    Task("B", "b.ev");
    watcher->tmrComsrv_Timer();
    // The timer is stopped while the read is out; a stray call must not start a second one.
    EXPECT_FALSE(watcher->tmrComsrv.Enabled());
    client->Answer("1");
    for (int i = 0; i < 6; ++i) Cycle();
    EXPECT_EQ(client->maxInFlight, 1);
}

TEST_F(Watcher, DeletionDuringReadKeepsTheAnswerOnTheReadItem) {
    JXTask& a = Task("A", "a.ev");
    Task("B", "b.ev");
    Cycle();  // a.ev
    watcher->tmrComsrv_Timer();
    ASSERT_EQ(client->asyncReads.back(), "b.ev");
    const auto bItem = world.tasks.Item(2).AddressObj();
    // The confirmation deletes task A meanwhile.
    a.AddressObj()->Delete = true;
    world.tasks.Remove(1);
    flags.DeletePending = true;
    schedtest::TraceCapture trace(folder.path());
    client->Answer("42");
    EXPECT_EQ(bItem->EventValue, "42");
    EXPECT_TRUE(trace.Contains("B - Event Value Change detected :'42'"));
    EXPECT_FALSE(trace.Contains("A - Event"));
    watcher->tmrComsrv_Timer();
    EXPECT_TRUE(trace.Contains("frmEventHandler\tdeleteEvent\tEvent Deleted"));
    EXPECT_EQ(world.addresses.Count(), 1);
    EXPECT_FALSE(flags.DeletePending);
}

TEST_F(Watcher, AllAddressesEmptyEndsAfterOneLap) {
    Task("A", "");
    Task("B", "");
    EXPECT_EQ(watcher->NextAddressIndex(), 0);
    world.addresses.Add("", "");
    EXPECT_EQ(watcher->NextAddressIndex(), 0);
}

TEST_F(Watcher, ShuttingDownDoesNothing) {
    Task("A", "a.ev");
    flags.ShuttingDown = true;
    Cycle();
    EXPECT_TRUE(client->asyncReads.empty());
}

}  // namespace
