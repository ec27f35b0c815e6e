/*
 * Checks tasks and the task list directly, without running a tick. The fixture freezes the clock
 * and gives every test a fresh world; a task and the world's address list share one watcher item,
 * so a test can set a value on one side and read the effect on the other. Times are doubles
 * counted in days, so 1.0 is a whole day and a date plus a time is a plain sum. Enabling a task
 * works out its next time, so clock, interval and daily flag are set first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/vb/DateTime.h"
#include "platform/vb/Error.h"
#include "platform/vb/Strings.h"
#include "scheduler/testing/TaskWorld.h"
#include "testing/TempFolder.h"

namespace {

using sched::JXTask;

// A time of day is a fraction of a day: T(12, 0, 0) is 0.5 and T(0, 30, 0) is 1/48.
double T(int h, int m, int s) {
    return vb::TimeSerial(h, m, s);
}
double Monday(int h, int m, int s) {
    return vb::DateSerial(2024, 3, 4) + T(h, m, s);
}

class TaskModel : public ::testing::Test {
protected:
    // TearDown has to give the real clock back, or later tests in the same process would still
    // read 10:00.
    void SetUp() override { vb::SetClockForTesting(Monday(10, 0, 0)); }
    void TearDown() override { vb::ResetClockForTesting(); }
    JXTask& NewTask(const std::string& name = "Pump1") {
        return world.tasks.Add(name, T(8, 0, 0), 0, "C:\\bin\\x", "");
    }

    schedtest::TaskWorld world;
};

TEST_F(TaskModel, NewTaskValuesAndWatcher) {
    JXTask& task = NewTask();
    EXPECT_EQ(task.DowntimeRunValue(), "0");
    EXPECT_FALSE(task.Enabled());
    ASSERT_TRUE(task.AddressObj());
    EXPECT_EQ(world.addresses.Count(), 1);
    EXPECT_EQ(world.addresses.Item(1), task.AddressObj());
    task.setEventAddress("DDE:S|T!X");
    task.setConditionAddress("c.io");
    task.setEnabled(true);
    EXPECT_EQ(task.AddressObj()->EventAddress, "DDE:S|T!X");
    EXPECT_EQ(task.AddressObj()->ConditionAddress, "c.io");
    EXPECT_TRUE(task.AddressObj()->Enabled);
    // Unlike the three setters above, this one is not passed on at once; the watcher's flag comes
    // on when a tick starts the program.
    task.setHighPriority(true);
    EXPECT_FALSE(task.AddressObj()->HighPriority);
}

TEST_F(TaskModel, WeekdaysRangeAndNames) {
    JXTask& task = NewTask();
    for (int16_t bad : {0, 8, -1}) {
        try {
            task.setWeekdays(bad, true);
            ADD_FAILURE() << bad;
        } catch (const vb::Error& e) {
            EXPECT_EQ(e.Number(), 9);
            EXPECT_EQ(e.Source(), "JXTask Object");
            EXPECT_EQ(e.Description(),
                      "Subscript out of Range Index values for Weekdays must be between 1-7");
        }
        EXPECT_THROW(task.Weekdays(bad), vb::Error);
    }
    EXPECT_EQ(task.FormatedWeekdays(), "");
    // Days count from Sunday as 1, so 2 is Monday and 6 is Friday.
    task.setWeekdays(2, true);
    task.setWeekdays(6, true);
    EXPECT_EQ(task.FormatedWeekdays(), "Mon,Fri");
    for (int16_t d = 1; d <= 7; ++d) task.setWeekdays(d, true);
    EXPECT_EQ(task.FormatedWeekdays(), "Sun,Mon,Tues,Wed,Thur,Fri,Sat");
    EXPECT_TRUE(task.Weekdays(1));
}

TEST_F(TaskModel, FormattedViews) {
    JXTask& task = NewTask();
    task.setEndTime(1.0);
    EXPECT_EQ(task.FormatedStartTime(), "08:00:00");
    EXPECT_EQ(task.FormatedEndTime(), "00:00:00");
    struct Case {
        double interval;
        bool daily;
        const char* text;
    };
    // "Daily" needs both the flag and an interval of 0. An interval of 1.0 is a whole day with no
    // time part left, so it reads 00:00:00 even with the flag set.
    for (const Case& c : std::vector<Case>{{0, true, "Daily"},
                                           {0, false, "00:00:00"},
                                           {1.0, true, "00:00:00"},
                                           {T(0, 15, 0), false, "00:15:00"}}) {
        task.setInterval(c.interval);
        task.setIsDaily(c.daily);
        EXPECT_EQ(task.FormatedInterval(), c.text) << c.text;
    }
    EXPECT_EQ(task.FormatedStartDate(), "");
    EXPECT_EQ(task.FormatedEndDate(), "");
    EXPECT_EQ(task.FormatedLastDateExecuted(), "1899-12-30");
    task.setStartDate(vb::DateSerial(2024, 3, 5) + T(12, 0, 0));
    EXPECT_EQ(task.FormatedStartDate(), "2024-03-05");
    task.setnextTime(Monday(14, 30, 0));
    EXPECT_EQ(task.FormatedNextTime(), "14:30:00");
}

TEST_F(TaskModel, IsInRange) {
    struct Case {
        double start, end;
        double at;
        bool inside;
    };
    // A window within one day includes both ends: 08:00 to 17:00 accepts 17:00:00 and refuses
    // 17:00:01. A window over midnight, such as 22:00 to 06:00, leaves both ends out. With start
    // and end both 0, midnight itself is outside and the times after it are inside.
    const std::vector<Case> cases = {
        {T(8, 0, 0), T(17, 0, 0), T(8, 0, 0), true},
        {T(8, 0, 0), T(17, 0, 0), T(17, 0, 0), true},
        {T(8, 0, 0), T(17, 0, 0), T(17, 0, 1), false},
        {T(8, 0, 0), T(17, 0, 0), T(7, 59, 59), false},
        {T(22, 0, 0), T(6, 0, 0), T(23, 0, 0), true},
        {T(22, 0, 0), T(6, 0, 0), T(5, 0, 0), true},
        {T(22, 0, 0), T(6, 0, 0), T(12, 0, 0), false},
        {T(22, 0, 0), T(6, 0, 0), T(22, 0, 0), false},
        {T(22, 0, 0), T(6, 0, 0), T(6, 0, 0), false},
        {0, 0, T(0, 0, 0), false},
        {0, 0, T(0, 0, 1), true},
        {0, 0, T(23, 59, 59), true},
        {T(8, 0, 0), 1.0, T(23, 59, 59), true},
        {T(8, 0, 0), 1.0, T(7, 0, 0), false},
    };
    JXTask& task = NewTask();
    for (const Case& c : cases) {
        task.setStartTime(c.start);
        task.setEndTime(c.end);
        const double at = vb::DateSerial(2024, 3, 4) + c.at;
        EXPECT_EQ(task.IsInRange(at), c.inside) << c.start << " " << c.end << " " << c.at;
    }
}

TEST_F(TaskModel, IsInRangeWithDates) {
    JXTask& task = NewTask();
    task.setStartTime(0);
    task.setEndTime(1.0);
    // The end date means its midnight, not the whole day: 5 March 00:00:00 is still inside and one
    // second later is outside.
    const double start = vb::DateSerial(2024, 3, 1);
    const double end = vb::DateSerial(2024, 3, 5);
    task.setStartDate(start);
    task.setEndDate(end);
    task.setUseDates(true);
    EXPECT_TRUE(task.IsInRange(end));
    EXPECT_FALSE(task.IsInRange(end + T(0, 0, 1)));
    EXPECT_TRUE(task.IsInRange(start + T(0, 0, 1)));
    EXPECT_FALSE(task.IsInRange(start - T(0, 0, 1)));
    task.setUseDates(false);
    EXPECT_TRUE(task.IsInRange(end + 3));
}

TEST_F(TaskModel, SetNextTime) {
    struct Case {
        const char* name;
        double now;
        double interval;
        bool daily;
        double expected;
    };
    // The start is 08:00 in each case. With half-hour steps 10:00 is itself a step, but it is not
    // later than now, so the result is 10:30. A daily task goes to 08:00 tomorrow even at 07:00,
    // with today's start still ahead.
    const std::vector<Case> cases = {
        {"due at now passes over", Monday(10, 0, 0), T(0, 30, 0), false, Monday(10, 30, 0)},
        {"before the start", Monday(7, 0, 0), T(0, 30, 0), false, Monday(8, 0, 0)},
        {"between", Monday(10, 10, 0), T(0, 30, 0), false, Monday(10, 30, 0)},
        {"once daily", Monday(7, 0, 0), 0, true, Monday(8, 0, 0) + 1},
        {"run once daily from the editor", Monday(9, 0, 0), 1.0, true, Monday(8, 0, 0) + 1},
        {"no interval: at once", Monday(9, 0, 0), 0, false, Monday(9, 0, 0)},
    };
    for (const Case& c : cases) {
        // The clock has to move before the task is enabled, as enabling reads it to work out the
        // next time.
        vb::SetClockForTesting(c.now);
        JXTask& task = NewTask(c.name);
        task.setInterval(c.interval);
        task.setIsDaily(c.daily);
        task.setEnabled(true);
        EXPECT_EQ(sched::WholeSeconds(task.nextTime()), sched::WholeSeconds(c.expected)) << c.name;
    }
}

TEST_F(TaskModel, TestCondition) {
    struct Case {
        std::string reference, op, value;
        int32_t result;
    };
    // The watched value stands on the left: reference 10, operator > and value 9.5 ask whether 9.5
    // > 10, giving 0. As text "9.5" would sort after "10", so numbers compare as numbers. An empty
    // value gives -1. In LIKE a % or * at either end is a wildcard, a plain reference matches a
    // beginning, and a * in the middle is an ordinary character.
    const std::vector<Case> cases = {
        {"10", ">", "9.5", 0},       {"10", "<", "9.5", 1},
        {"10", "<>", "9.5", 1},      {"10", ">=", "10", 1},
        {"10", ">", "ABC", 0},       {"10", "<", "ABC", 0},
        {"10", "=", "ABC", 0},       {"10", "LIKE", "ABC", 0},
        {"abc", "=", "Abc", 1},      {"B", ">", "A", 0},
        {"B", "<", "A", 1},          {"B", "=<", "A", 0},
        {"x", "=", "", -1},          {"x", "LIKE", "", -1},
        {"%", "LIKE", "Q", 1},       {"", "LIKE", "Q", 1},
        {"ABC", "LIKE", "ABCD", 1},  {"ABC", "LIKE", "XABC", 0},
        {"*ABC", "LIKE", "XABC", 1}, {"*ABC", "LIKE", "ABCX", 0},
        {"ABC%", "LIKE", "ABCX", 1}, {"%ABC%", "LIKE", "XABCX", 1},
        {"%ABC%", "LIKE", "XAB", 0}, {"A*C", "LIKE", "A*C", 1},
        {"A*C", "LIKE", "ABC", 0},   {"**", "LIKE", "ANY", 1},
        {"abc", "like", "ABCD", 1},
    };
    JXTask& task = NewTask();
    for (const Case& c : cases) {
        task.setCondition(c.op);
        // The added spaces and mixed case test the clean-up: afterwards both values are trimmed
        // and in upper case, the watcher's included.
        task.setConditionValue(" " + c.reference + " ");
        task.AddressObj()->ConditionValue = " " + c.value;
        task.AddressObj()->ConditionStatus = true;
        EXPECT_EQ(task.TestCondition(), c.result) << c.reference << " " << c.op << " " << c.value;
        EXPECT_EQ(task.AddressObj()->ConditionValue, vb::UCase(c.value));
        EXPECT_EQ(task.ConditionValue(), vb::UCase(c.reference));
    }
    task.AddressObj()->ConditionValue = "5";
    task.AddressObj()->ConditionStatus = false;
    EXPECT_EQ(task.TestCondition(), -1);
}

TEST_F(TaskModel, OutParametersAndArguments) {
    JXTask& task = NewTask("Pump1");
    task.setParameters("-n %taskname%");
    // The line form is in upper case, starts with a space and puts another before each inserted
    // value, hence two spaces before Pump1. The argument form keeps the case.
    EXPECT_EQ(task.OutParameters(), " -N  Pump1");
    EXPECT_EQ(task.ProgramArguments(), (std::vector<std::string>{"-n", "Pump1"}));
    task.setParameters("");
    EXPECT_EQ(task.OutParameters(), " ");
    EXPECT_TRUE(task.ProgramArguments().empty());
}

TEST_F(TaskModel, OutParametersReplacesTokensInOrder) {
    // Tokens go one after the other over the whole line, so a value holding a later token (in
    // upper case) has it replaced too, and a token absent from the line leaves it as it is.
    struct Case {
        const char* name;
        const char* parameters;
        const char* expected;
    };
    // In the first row the line becomes " %TASKNAME%", the name turns that into "  %RUNTIME%", and
    // the run time then replaces the new token, leaving three spaces in front. This works because
    // the name goes in before the run time.
    const Case cases[] = {
        {"%RUNTIME%", "%taskname%", "   14:30:00"},
        {"%runtime%", "%taskname%", "  %runtime%"},
        {"%EXECUTABLE%", "%RunTime% %TaskName%", "  14:30:00   C:\\bin\\x"},
        {"%COMMENTS%", "%EXECUTABLE% %TASKNAME%", "  C:\\bin\\x   "},
        {"Pump1", "no tokens at all", " NO TOKENS AT ALL"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        JXTask& task = NewTask(c.name);
        task.setnextTime(Monday(14, 30, 0));
        task.setParameters(c.parameters);
        EXPECT_EQ(task.OutParameters(), c.expected);
    }
}

TEST_F(TaskModel, CommandLineNeverInterpretsValues) {
    JXTask& task = NewTask("Pump 1");
    task.setComments("a;b c");
    task.setnextTime(Monday(14, 30, 0));
    task.setParameters("-n %taskname% \"%Comments%\" --at=%runtime% $(touch pwned);x %EVENTTRIGGER%");
    // The spaces in the parameters separate arguments, those inside values do not, so "Pump 1" and
    // "a;b c" stay whole. $( and ; are plain text, and the empty event trigger leaves no argument.
    EXPECT_EQ(task.ProgramArguments(),
              (std::vector<std::string>{"-n", "Pump 1", "a;b c", "--at=14:30:00", "$(touch", "pwned);x"}));
    EXPECT_EQ(task.OutParameters(), " -N  Pump 1 \" a;b c\" --AT= 14:30:00 $(TOUCH PWNED);X  ");
    // A value holding a token is inserted whole, never searched again.
    task.setComments("%TASKNAME%");
    task.setParameters("%comments%/\"\"");
    EXPECT_EQ(task.ProgramArguments(), (std::vector<std::string>{"%TASKNAME%/"}));
    task.setParameters("\"\" x");
    EXPECT_EQ(task.ProgramArguments(), (std::vector<std::string>{"", "x"}));
}

TEST_F(TaskModel, DowntimeArgumentsOnePerField) {
    JXTask& task = NewTask("Line1");
    task.setIsEvent(true);
    task.setIsDowntime(true);
    task.setDowntimeTemplate("T.jxt");
    task.setDowntimeMinDownIO("M.io");
    task.setDowntimeRunValue("1");
    task.setEventValue("5,6");
    // The fields keep a fixed order and the comma in "5,6" splits nothing. An empty AckAddress
    // still takes its place as "", but an empty DowntimeTriggerValueIO is left out.
    EXPECT_EQ(task.ProgramArguments(), (std::vector<std::string>{"T.jxt", "M.io", "Line1", "5,6", "1", ""}));
    task.setAckAddress("DDE:A");
    task.setDowntimeTriggerValueIO("V.io");
    EXPECT_EQ(task.ProgramArguments(),
              (std::vector<std::string>{"T.jxt", "M.io", "Line1", "5,6", "1", "DDE:A", "V.io"}));
}

TEST(ConditionList, Positions) {
    // The match is exact, so "like" is not found here, though TestCondition accepts it. Unknown
    // text gives 0, which is also the position of ">".
    const std::vector<std::pair<std::string, int32_t>> cases = {{">", 0}, {">=", 1}, {"=", 2},    {"<=", 3},
                                                                {"<", 4}, {"<>", 5}, {"LIKE", 6}, {"like", 0},
                                                                {"", 0},  {"?", 0}};
    for (const auto& [text, index] : cases) EXPECT_EQ(sched::ConditionListIndex(text), index) << text;
}

TEST(TaskList, RemoveAndIndex) {
    schedtest::TaskWorld world;
    JXTask& a = world.tasks.Add("A", 0, 0, "", "");
    JXTask& b = world.tasks.Add("B", 0, 0, "", "");
    EXPECT_EQ(world.tasks.IndexOf(&b), 2);
    world.tasks.Remove(1);
    // Removing A closes the gap, so a stored position goes stale when an earlier task is removed.
    EXPECT_EQ(world.tasks.IndexOf(&b), 1);
    EXPECT_EQ(world.tasks.IndexOf(&a), 0);
    EXPECT_THROW(world.tasks.Item(2), vb::Error);
    EXPECT_EQ(world.addresses.Count(), 2);  // the watcher item leaves separately
}

}  // namespace
