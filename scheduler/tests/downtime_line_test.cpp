#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/Ui.h"
#include "scheduler/testing/SchedulerWorld.h"
#include "testing/TempFolder.h"

namespace {

using sched::JXTask;

constexpr const char* kMissing =
    "Error: Missing Parameters. JXTrigger Syntax: jxtrigger.exe templatepath.jxt, IOMinutesDownPath.io, "
    "TaskName, "
    "EventValue,[Trigger Acknowledgment Address(DDE/OPC)] [IOvaluePath],[EventTime(HH:MM:SS)],"
    "[EventDate(YYYY-MM-DD)]";
constexpr const char* kTooMany = "Error Loading Parameters for this Downtime Task.";

class DowntimeLine : public ::testing::Test {
protected:
    void SetUp() override {
        ui::headless::Clear();
        ui::headless::SetQuiet(true);
    }
    JXTask& Task() {
        JXTask& task = world.scheduler.getJXTasks().Add("Line1", 0, 0, "", "");
        task.setIsEvent(true);
        task.setIsDowntime(true);
        task.setDowntimeTemplate("T.jxt");
        task.setDowntimeMinDownIO("M.io");
        task.setDowntimeRunValue("1");
        return task;
    }
    jxtest::TempFolder folder;
    schedtest::SchedulerWorld world;
};

TEST_F(DowntimeLine, BuiltFromTheFields) {
    JXTask& task = Task();
    sched::SetDowntimeParameters(task);
    EXPECT_EQ(task.Parameters(), "T.jxt,M.io,Line1,%EVENTTRIGGER%,1,");
    task.setAckAddress("DDE:A");
    task.setDowntimeTriggerValueIO("V.io");
    sched::SetDowntimeParameters(task);
    EXPECT_EQ(task.Parameters(), "T.jxt,M.io,Line1,%EVENTTRIGGER%,1,DDE:A,V.io");
}

TEST_F(DowntimeLine, OlderLinesByFieldCount) {
    struct Case {
        std::string line;
        std::string templ, minDown, ack, trigger;
        const char* message;  // nullptr: none shown
    };
    const std::vector<Case> cases = {
        {"N.jxt, N.io, Line1, 5", "N.jxt", "N.io", "old-ack", "old-trigger", nullptr},
        {"N.jxt,N.io,Line1,5, DDE:B ", "N.jxt", "N.io", "DDE:B", "old-trigger", nullptr},
        {"N.jxt,N.io,Line1,5,DDE:B,W.io", "N.jxt", "N.io", "DDE:B", "W.io", nullptr},
        {"N.jxt,N.io,Line1,5,DDE:B,W.io,10:00:00", "T.jxt", "M.io", "old-ack", "old-trigger", kMissing},
        {"N.jxt,N.io,Line1", "T.jxt", "M.io", "old-ack", "old-trigger", kMissing},
        {"a,b,c,d,e,f,g,h,i,j", "T.jxt", "M.io", "old-ack", "old-trigger", kTooMany},
    };
    for (const Case& c : cases) {
        ui::headless::Clear();
        JXTask& task = Task();
        task.setAckAddress("old-ack");
        task.setDowntimeTriggerValueIO("old-trigger");
        task.setParameters(c.line);
        world.scheduler.Load_DowntimeParams(task);
        EXPECT_EQ(task.DowntimeTemplate(), c.templ) << c.line;
        EXPECT_EQ(task.DowntimeMinDownIO(), c.minDown) << c.line;
        EXPECT_EQ(task.AckAddress(), c.ack) << c.line;
        EXPECT_EQ(task.DowntimeTriggerValueIO(), c.trigger) << c.line;
        EXPECT_EQ(task.Parameters(), c.line);
        const auto& shown = ui::headless::Log();
        if (c.message) {
            ASSERT_EQ(shown.size(), 1u) << c.line;
            EXPECT_EQ(shown[0].prompt, c.message);
            EXPECT_EQ(shown[0].style, ui::vbOKOnly);
        } else {
            EXPECT_TRUE(shown.empty()) << c.line;
        }
    }
}

}  // namespace
