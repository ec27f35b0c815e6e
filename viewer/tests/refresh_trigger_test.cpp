#include <gtest/gtest.h>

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
            seenAt.push_back(second);
            sleptWhenSeen.push_back(ui::headless::SleptMs());
            if (onChange) onChange();
        });
    }
    void TearDown() override {
        trigger.reset();
        vb::ResetClockForTesting();
        ui::headless::UseManualClock(false);
    }
    // Lets the clocks run for `seconds`, one timer tick per second.
    void RunFor(int seconds) {
        for (int i = 0; i < seconds; ++i) {
            ++second;
            ui::headless::AdvanceClock(1000);
            vb::SetClockForTesting(kStart + second / 86400.0);
            ui::headless::RunDueTimers();
        }
    }
    // Another program writes the data file `later` seconds after the time the viewer shows.
    void WriteFile(std::chrono::milliseconds later) { fs::last_write_time(file, shown + later); }

    jxtest::TempFolder temp;
    fs::path file;
    fs::file_time_type shown;
    std::unique_ptr<RefreshTrigger> trigger;
    int second = 0;
    std::vector<int> seenAt;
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
    RunFor(1);
    // The first tick (second 1) starts the clock; the check falls ten seconds later.
    ASSERT_EQ(seenAt, std::vector<int>{11});
    EXPECT_EQ(sleptWhenSeen, std::vector<int64_t>{500});
    EXPECT_EQ(trigger->LastReadTime(), *FileTimeText(file.string()));
    EXPECT_NE(trigger->LastWriteTime(), trigger->LastReadTime());
    EXPECT_TRUE(trigger->Enabled());
    // Still pending: seen again at every check until the viewer records the time it shows.
    RunFor(10);
    EXPECT_EQ(seenAt, (std::vector<int>{11, 21}));
    trigger->setLastWriteTime(trigger->LastReadTime());
    RunFor(20);
    EXPECT_EQ(seenAt.size(), 2u);
}

TEST_F(RefreshTriggerTest, NeverAndWritesWithinTheShownSecondRaiseNothing) {
    struct Case {
        const char* name;
        int32_t interval;
        std::chrono::milliseconds write;
    };
    const Case cases[] = {
        {"never", 0, std::chrono::seconds(30)},
        {"same second", 1, std::chrono::milliseconds(0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        seenAt.clear();
        // A shown time on a whole second, then a write within that second.
        const auto whole = std::chrono::floor<std::chrono::seconds>(shown);
        fs::last_write_time(file, whole + std::chrono::milliseconds(200));
        trigger->setLastWriteTime(*FileTimeText(file.string()));
        trigger->setInterval(c.interval);
        trigger->setEnabled(true);
        fs::last_write_time(file, whole + std::chrono::milliseconds(700) + c.write);
        RunFor(40);
        EXPECT_TRUE(seenAt.empty());
        trigger->setEnabled(false);
    }
}

TEST_F(RefreshTriggerTest, AStoredRateOfTwoChecksEveryTwoSeconds) {
    trigger->setInterval(2);
    trigger->setEnabled(true);
    RunFor(1);
    WriteFile(std::chrono::seconds(5));
    RunFor(2);
    EXPECT_EQ(seenAt, std::vector<int>{3});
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
    RunFor(1);
    EXPECT_EQ(seenAt, std::vector<int>{6});
}

TEST_F(RefreshTriggerTest, AHandlerMayReleaseTheWatch) {
    trigger->setInterval(1);
    trigger->setEnabled(true);
    onChange = [this] { trigger.reset(); };
    WriteFile(std::chrono::seconds(5));
    RunFor(3);
    EXPECT_EQ(seenAt, std::vector<int>{2});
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
