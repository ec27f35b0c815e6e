/*
 * Checks what the hub reports and decides when a data file is locked. ScriptedLocks supplies the
 * error code and the users, while the inherited `held` set says which paths are locked.
 * DescribeLock and RetryLock turn these into a LockReport, and isFileLocked passes its report to a
 * callback that stands in for the dialog and returns the answer.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ini/tests/TraceCapture.h"
#include "setup/hub/FileInUse.h"
#include "setup/hub/tests/HubTestSupport.h"

namespace {

using jxsetup::LockAnswer;
using jxsetup::LockReport;

class ScriptedLocks : public hubtest::FakeLocks {
public:
    int32_t info = 0;
    std::vector<jxappl::LockUser> users;
    // The path is ignored: `info` answers for whichever file is asked about.
    int32_t GetFileLockInfo(const std::string&) override { return info; }
    std::string GetExtendedError(int32_t code) override { return "error " + std::to_string(code); }
    std::vector<jxappl::LockUser> LockUsers() override { return users; }
};

TEST(FileInUse, AFreeFileAsksNothing) {
    jxtest::TempFolder temp;
    schedtest::TraceCapture traces(temp.path());
    ScriptedLocks locks;
    bool shown = false;
    // The callback would answer Cancel, which gives false, so a true result also shows that no
    // answer was used.
    EXPECT_TRUE(jxsetup::isFileLocked("/x/LINE1.JXD", &locks, [&](const std::string&, const LockReport&) {
        shown = true;
        return LockAnswer::Cancel;
    }));
    EXPECT_FALSE(shown);
    EXPECT_TRUE(traces.Contains("Checking File Lock for: /x/LINE1.JXD"));
}

TEST(FileInUse, TheThreeOutcomes) {
    ScriptedLocks locks;
    locks.held.insert("/x/LINE1.JXD");

    // A nonzero code with no users: the error text becomes the only row.
    locks.info = 5;
    LockReport report = jxsetup::DescribeLock(locks, "/x/LINE1.JXD", false);
    // rfind from position 0 matches only at the start, so this is a prefix test.
    EXPECT_EQ(report.message.rfind("Access has been denied to the application's (/x/LINE1.JXD) data file", 0),
              0u);
    EXPECT_NE(report.message.find("It is unclear why"), std::string::npos);
    EXPECT_EQ(report.columns, std::vector<std::string>{"Error Information"});
    EXPECT_EQ(report.rows, (std::vector<std::vector<std::string>>{{"error 5"}}));
    EXPECT_EQ(report.heightTwips, 5000);
    EXPECT_EQ(jxsetup::RetryLock(locks, "/x/LINE1.JXD")->columns,
              std::vector<std::string>{"File Locked - Error Information"});

    // Code 0 with users listed: one row for each user, with "on " put before the computer name.
    locks.info = 0;
    locks.users = {{"ann", "PC1"}, {"bob", "PC2"}};
    report = jxsetup::DescribeLock(locks, "/x/LINE1.JXD", false);
    EXPECT_NE(report.message.find("It is being accessed by another user."), std::string::npos);
    EXPECT_EQ(report.columns, (std::vector<std::string>{"USER", "Computer"}));
    EXPECT_EQ(report.rows, (std::vector<std::vector<std::string>>{{"ann", "on PC1"}, {"bob", "on PC2"}}));
    EXPECT_EQ(report.heightTwips, 5000);

    // Code 0 and no users: there is nothing to tabulate, so the columns stay empty and the height
    // drops from 5000 to 3400.
    locks.users.clear();
    report = jxsetup::DescribeLock(locks, "/x/LINE1.JXD", false);
    EXPECT_EQ(report.message.rfind("The application 's (/x/LINE1.JXD) data file", 0), 0u);
    EXPECT_TRUE(report.columns.empty());
    EXPECT_EQ(report.heightTwips, 3400);
}

TEST(FileInUse, AnswersOfTheDialogAndARetryAfterRelease) {
    ScriptedLocks locks;
    locks.held.insert("/x/LINE1.JXD");
    // The file stays held in both rounds, so the answer alone decides: GoAhead returns true
    // despite the lock.
    for (const auto& [answer, mayOpen] :
         {std::pair{LockAnswer::Cancel, false}, std::pair{LockAnswer::GoAhead, true}})
        EXPECT_EQ(jxsetup::isFileLocked("/x/LINE1.JXD", &locks,
                                        [&](const std::string&, const LockReport&) { return answer; }),
                  mayOpen);
    // Once the path is released, RetryLock returns an empty result instead of a report.
    locks.held.clear();
    EXPECT_FALSE(jxsetup::RetryLock(locks, "/x/LINE1.JXD"));
}

}  // namespace
