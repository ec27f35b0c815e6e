// The task editor's checks: each value refused with its own message, or passed.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/vb/DateTime.h"
#include "scheduler/EditChecks.h"
#include "scheduler/testing/SchedulerWorld.h"
#include "testing/TempFolder.h"

namespace {

constexpr const char* kBadName =
    "Task Name invalid. Task name cannot be blank or contain the following characters '/ [ ] : | < > + = ; "
    "\"'";
constexpr const char* kNameUsed =
    "Task Name Invalid! This task name is already being used. Task Name must be unique.";

struct Case {
    std::string input;
    std::string message;  // empty: passes
};

TEST(EditChecks, NameCharacters) {
    schedtest::SchedulerWorld world;
    const sched::JXTasks& none = world.scheduler.getJXTasks();
    std::vector<Case> cases = {{"", kBadName},        {"   ", kBadName}, {"a\"b", kBadName},
                               {"a\\b", kBadName},    {".", kBadName},   {" .. ", kBadName},
                               {"Line 1, a.b-c", ""}, {"  Pump  ", ""},  {"...", ""}};
    for (char refused : std::string("/[]:|<>+=;"))
        cases.push_back({std::string("x") + refused + "y", kBadName});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.input);
        EXPECT_EQ(sched::ValidateName(c.input, none, nullptr), c.message);
    }
}

TEST(EditChecks, NameUniqueIgnoringCase) {
    schedtest::SchedulerWorld world;
    sched::JXTasks& tasks = world.scheduler.getJXTasks();
    const sched::JXTask& pump = tasks.Add("Pump", 0, 0, "", "");
    const sched::JXTask& other = tasks.Add("Other", 0, 0, "", "");
    struct NameCase {
        const char* name;
        const sched::JXTask* edited;
        std::string message;
    };
    const std::vector<NameCase> cases = {{"PUMP", nullptr, kNameUsed},  {"Pump", nullptr, kNameUsed},
                                         {"pump", &other, kNameUsed},   {"Pump", &pump, ""},
                                         {"COPYOF_Line1", nullptr, ""}, {" pump ", &other, kNameUsed},
                                         {"Pump2", &other, ""}};
    for (const NameCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(sched::ValidateName(c.name, tasks, c.edited), c.message);
    }
}

TEST(EditChecks, TimeTexts) {
    const std::string startFormat =
        "Invalid Start Time Format. Start Time must be formated HH:MM:SS. Example: '23:04:20'";
    const std::string startHour =
        "Invalid Start Time. Hour parameter is invalid. Hour must be between 0 and 24";
    const std::string endMinutes =
        "Invalid end Time. Minutes parameter is invalid. Minutes must be between 0 and 59";
    const std::string endFormat =
        "Invalid end Time Format. end Time must be formated HH:MM:SS. Example: '23:04:20'";
    const std::string intervalSeconds =
        "Invalid Interval. Seconds parameter is invalid. Seconds must be between 0 and 59";
    const std::string intervalHour =
        "Invalid Interval. Hour parameter is invalid. Hour must be between 0 and 24";
    const std::string noInterval = "Invalid Interval. Interval not specified";
    using Check = std::function<std::string(const std::string&)>;
    const Check start = sched::ValidateStartTime;
    const Check end = sched::ValidateEndTime;
    const Check interval = sched::ValidateInterval;
    struct TimeCase {
        Check check;
        std::string text;
        std::string message;
    };
    const std::vector<TimeCase> cases = {
        {start, "24:00:00", ""},
        {start, "00:00:00", ""},
        {start, "23:59:59", ""},
        {start, "24:59:59", startHour},
        {start, "24:00:01", startHour},
        {start, "25:00:00", startHour},
        {start, "12-30-00", startFormat},
        {start, "1:00:00", startFormat},
        {end, "12:60:00", endMinutes},
        {end, "1:00:00", endFormat},
        {end, "-1:00:00", "Invalid end Time. Hour parameter is invalid. Hour must be between 0 and 24"},
        {interval, "12:30:60", intervalSeconds},
        {interval, "24:00:00", ""},
        {interval, "00:30:00", ""},
        {interval, "0 :00:00", noInterval},
        {interval, "00:00:00", noInterval},
        {interval, "24:30:00", intervalHour},
        {interval, "ab:cd:ef", noInterval}};
    for (const TimeCase& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(c.check(c.text), c.message);
    }
}

TEST(EditChecks, DatesOnAPinnedClock) {
    const double now = vb::DateSerial(2024, 3, 5) + vb::TimeSerial(14, 0, 0);
    const double today = vb::DateSerial(2024, 3, 5);
    const std::string order = "Invalid End Date. End Date cannot occur before or on the startdate";
    const std::string past = "Invalid End Date. End Date must occur after today's date";
    EXPECT_EQ(sched::ValidateDates(today, today, now), order);
    EXPECT_EQ(sched::ValidateDates(today + 1, today, now), order);
    EXPECT_EQ(sched::ValidateDates(today - 5, today + vb::TimeSerial(13, 0, 0), now), past);
    EXPECT_EQ(sched::ValidateDates(today - 5, today + vb::TimeSerial(15, 0, 0), now), "");
    EXPECT_EQ(sched::ValidateDates(today - 5, now, now), "");
}

TEST(EditChecks, AddressesConditionAndDowntime) {
    jxtest::TempFolder folder;
    folder.Write("T.jxt", "x");
    folder.Write(".hidden.jxt", "x");
    const std::string templ = (folder / "T.jxt").string();
    const std::string noTemplate = "Jexline Template Not Found.";
    const std::string same =
        "Variables to store Downtime and Trigger values are the same. They must reference different "
        "variables.";
    EXPECT_EQ(sched::ValidateEventAddress("  "),
              "Event Address Cannot be blank when the event checkbox is selected");
    EXPECT_EQ(sched::ValidateEventAddress("DDE:S|T!X"), "");
    EXPECT_EQ(sched::Validate_DowntimeParams("", "V1 - A [a.io]", ""), noTemplate);
    EXPECT_EQ(sched::Validate_DowntimeParams(folder.path().string(), "V1 - A [a.io]", ""), noTemplate);
    EXPECT_EQ(sched::Validate_DowntimeParams((folder / ".hidden.jxt").string(), "V1", ""), noTemplate);
    EXPECT_EQ(sched::Validate_DowntimeParams(templ, "V1 - A [a.io]", "V1 - A [a.io]"), same);
    EXPECT_EQ(sched::Validate_DowntimeParams(templ, "V1 - A [a.io]", "v1 - a [A.IO]"), "");
    EXPECT_EQ(sched::Validate_DowntimeParams(templ, "V1 - A [a.io]", ""), "");
    EXPECT_EQ(sched::ValidateCondition(" ", ""),
              "Condition Address Cannot be blank when the Conditional Run checkbox is selected");
    EXPECT_EQ(sched::ValidateCondition("DDE:C", " "),
              "Condition Value Cannot be blank when the Conditional Run checkbox is selected");
    EXPECT_EQ(sched::ValidateCondition("DDE:C", "RUN"), "");
    const std::string ackIsTrigger =
        "Trigger Acknowledgement Address cannot be the same as the Event Trigger Address. ";
    EXPECT_EQ(sched::ValidateAckAddress("DDE:A", "DDE:A"), ackIsTrigger);
    EXPECT_EQ(sched::ValidateAckAddress("dde:a", "DDE:A"), "");
    EXPECT_EQ(sched::ValidateAckAddress("", "DDE:A"), "");
    EXPECT_EQ(sched::ValidateRunValue(""), "The Address Value cannot be blank");
    EXPECT_EQ(sched::ValidateRunValue(" "), "");
}

TEST(EditChecks, ProgramFile) {
    jxtest::TempFolder folder;
    folder.Write("bin/prog", "x");
    const std::string bad = "Invalid Filename. File not found or is not a valid executable";
    EXPECT_EQ(sched::ValidateFilename((folder / "bin/prog").string()), "");
    EXPECT_EQ(sched::ValidateFilename((folder / "bin/missing").string()), bad);
    EXPECT_EQ(sched::ValidateFilename((folder / "bin").string()), bad);
    EXPECT_EQ(sched::ValidateFilename("   "), bad);
}

}  // namespace
