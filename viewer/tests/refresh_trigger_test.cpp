#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <vector>

#include "platform/ui/EventLoop.h"
#include "platform/vb/DateTime.h"
#include "testing/TempFolder.h"
#include "viewer/shell/RefreshTrigger.h"

namespace viewer {
namespace {

namespace fs = std::filesystem;

// Noon of a day, so that whole seconds stay whole serials.
constexpr double kStart = 46000.5;

class RefreshTriggerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ui::headless::UseManualClock(true);
        vb::SetClockForTesting(kStart);
        file = temp.Write("apps/Line1.JXD", "records");
        shown = fs::last_write_time(file);
        trigger = std::make_unique<RefreshTrigger>();
        trigger->setfilename(file.string());
        trigger->setLastWriteTime(*FileTimeText(file.string()));
        trigger->FileChanged.Connect([this] {
            seenAt.push_back(static_cast<int>(ui::TickCount() - startMs));
            sleptWhenSeen.push_back(ui::headless::SleptMs());
            if (onChange) onChange();
        });
        startMs = ui::TickCount();
    }
    void TearDown() override {
        trigger.reset();
        vb::ResetClockForTesting();
        ui::headless::UseManualClock(false);
    }
    // Lets the clocks run for `seconds`, in half seconds: the watch's tick every second, its wait
    // after a change half a second.
    void RunFor(int seconds) { RunHalves(2 * seconds); }
    void RunHalves(int halves) {
        for (int i = 0; i < halves; ++i) {
            ui::headless::AdvanceClock(500);
            vb::SetClockForTesting(kStart + static_cast<double>(ui::TickCount() - startMs) / 86400000.0);
            ui::headless::RunDueTimers();
        }
    }
    // Another program writes the data file `later` seconds after the time the viewer shows.
    void WriteFile(std::chrono::milliseconds later) { fs::last_write_time(file, shown + later); }

    jxtest::TempFolder temp;
    fs::path file;
    fs::file_time_type shown;
    std::unique_ptr<RefreshTrigger> trigger;
    int64_t startMs = 0;
    std::vector<int> seenAt;  // milliseconds from the start
    std::vector<int64_t> sleptWhenSeen;
    std::function<void()> onChange;
};

TEST_F(RefreshTriggerTest, ChangeIsSeenAtTheFirstCheckAnIntervalAfterTheFirstTickThenSettles) {
    trigger->setInterval(10);
    trigger->setEnabled(true);
    RunFor(2);
    WriteFile(std::chrono::seconds(3));
    RunFor(8);
    EXPECT_TRUE(seenAt.empty()) << "checked before ten seconds had passed";
    RunFor(2);
    // The first tick (second 1) starts the clock; the check falls ten seconds later, and the view is
    // told half a second after it, without the thread having slept.
    ASSERT_EQ(seenAt, std::vector<int>{11500});
    EXPECT_EQ(sleptWhenSeen, std::vector<int64_t>{0});
    EXPECT_EQ(trigger->LastReadTime(), *FileTimeText(file.string()));
    EXPECT_NE(trigger->LastWriteTime(), trigger->LastReadTime());
    EXPECT_TRUE(trigger->Enabled());
    // Still pending: seen again at every check until the viewer records the time it shows.
    RunFor(10);
    // The tick restarts with the wait: the next check falls ten seconds on, at its next tick.
    EXPECT_EQ(seenAt, (std::vector<int>{11500, 22000}));
    trigger->setLastWriteTime(trigger->LastReadTime());
    RunFor(20);
    EXPECT_EQ(seenAt.size(), 2u);
}

TEST_F(RefreshTriggerTest, NeverChecksTheFile) {
    trigger->setInterval(0);
    trigger->setEnabled(true);
    WriteFile(std::chrono::seconds(30));
    RunFor(40);
    EXPECT_TRUE(seenAt.empty());
}

// A record written within the second of the time the viewer shows, after the view read the file, is
// shown at the next check: the stamp holds the time to the nanosecond and the file's size.
TEST_F(RefreshTriggerTest, AWriteWithinTheShownSecondIsSeenAtTheNextCheck) {
    const struct Case {
        const char* name;
        bool grows;  // the write adds bytes, as an added record does
    } cases[] = {{"record rewritten", false}, {"record added", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        seenAt.clear();
        const auto whole = std::chrono::floor<std::chrono::seconds>(shown);
        fs::last_write_time(file, whole + std::chrono::milliseconds(200));
        trigger->setLastWriteTime(*FileTimeText(file.string()));
        trigger->setInterval(1);
        trigger->setEnabled(true);
        RunFor(3);
        EXPECT_TRUE(seenAt.empty());
        temp.Write("apps/Line1.JXD", c.grows ? "records and one more" : "RECORDS");
        fs::last_write_time(file, whole + std::chrono::milliseconds(700));
        RunFor(2);
        EXPECT_EQ(seenAt.size(), 1u);
        EXPECT_EQ(trigger->LastReadTime(), *FileTimeText(file.string()));
        trigger->setLastWriteTime(trigger->LastReadTime());
        RunFor(3);
        EXPECT_EQ(seenAt.size(), 1u);
        trigger->setEnabled(false);
    }
}

// While the watch waits for the writer to finish, the window's other timers and events run.
TEST_F(RefreshTriggerTest, TheWindowAnswersWhileTheWatchWaits) {
    trigger->setInterval(1);
    trigger->setEnabled(true);
    std::vector<int> otherTicks;
    const ui::TimerId other = ui::StartTimer(100, [&] {
        if (otherTicks.empty() || otherTicks.back() != static_cast<int>(ui::TickCount() - startMs))
            otherTicks.push_back(static_cast<int>(ui::TickCount() - startMs));
    });
    RunFor(1);
    WriteFile(std::chrono::seconds(5));
    otherTicks.clear();
    RunFor(2);
    ui::StopTimer(other);
    ASSERT_EQ(seenAt, std::vector<int>{2500});
    // Ticks of the other timer at the check and after it, before the view was told.
    EXPECT_NE(std::find(otherTicks.begin(), otherTicks.end(), 2000), otherTicks.end());
    EXPECT_EQ(ui::headless::SleptMs(), 0);
    // Switching the watch off during the wait drops the change; it is seen again once it is on.
    WriteFile(std::chrono::seconds(9));
    RunHalves(1);  // the check sees it; the view is not told yet
    EXPECT_EQ(seenAt.size(), 1u);
    trigger->setEnabled(false);
    RunFor(2);
    EXPECT_EQ(seenAt.size(), 1u);
    trigger->setEnabled(true);
    RunFor(2);
    EXPECT_EQ(seenAt.size(), 2u);
}

TEST_F(RefreshTriggerTest, AStoredRateOfTwoChecksEveryTwoSeconds) {
    trigger->setInterval(2);
    trigger->setEnabled(true);
    RunFor(1);
    WriteFile(std::chrono::seconds(5));
    RunFor(3);
    EXPECT_EQ(seenAt, std::vector<int>{3500});
}

TEST_F(RefreshTriggerTest, ADeletedDataFileKeepsTheWatchOnUntilItComesBack) {
    trigger->setInterval(1);
    trigger->setEnabled(true);
    fs::remove(file);
    EXPECT_NO_THROW(RunFor(5));
    EXPECT_TRUE(seenAt.empty());
    EXPECT_TRUE(trigger->Enabled());
    temp.Write("apps/Line1.JXD", "records again");
    fs::last_write_time(file, shown + std::chrono::seconds(60));
    RunFor(2);
    EXPECT_EQ(seenAt, std::vector<int>{6500});
}

TEST_F(RefreshTriggerTest, AHandlerMayReleaseTheWatch) {
    trigger->setInterval(1);
    trigger->setEnabled(true);
    onChange = [this] { trigger.reset(); };
    WriteFile(std::chrono::seconds(5));
    RunFor(3);
    EXPECT_EQ(seenAt, std::vector<int>{2500});
    EXPECT_EQ(trigger, nullptr);
}

TEST_F(RefreshTriggerTest, ReleasingTheWatchStopsItsTimer) {
    trigger->setInterval(1);
    trigger->setEnabled(true);
    WriteFile(std::chrono::seconds(5));
    trigger.reset();
    RunFor(5);
    EXPECT_TRUE(seenAt.empty());
}

TEST(RefreshRateItem, EachStoredRateChecksItsItem) {
    struct Case {
        int32_t rate;
        bool never;
        int item;
    };
    const Case cases[] = {{0, true, -1}, {1, false, 0}, {10, false, 2}, {1800, false, 7}, {2, false, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rate);
        const RefreshRateCheck check = CheckedRefreshItem(c.rate);
        EXPECT_EQ(check.never, c.never);
        EXPECT_EQ(check.rateItem, c.item);
    }
}

}  // namespace
}  // namespace viewer
