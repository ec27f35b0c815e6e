/*
 * Runs the timer's modal window without a user and without waiting. Each display test installs a
 * driver that receives the dialog while Display() is running, moves the test clock, calls Tick()
 * by hand and closes the window with a key. Once Display() has returned, the test reads the result
 * from the Timer object. The clock has to be set before each tick, because the shown texts follow
 * from it.
 */
#include "tool/qt/Timer.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "platform/qt/RunModal.h"
#include "platform/qt/tests/QtTestApp.h"
#include "platform/vb/DateTime.h"
#include "tool/qt/frmJXtimer.h"

namespace {

// The added half day makes the start noon, which is why BegTime reads 12:00:00.
const double kStart = vb::DateSerial(2026, 12, 19) + 0.5;

// Date serials count days, so seconds are divided by 86400: SetClock(43200) lands half a day after
// the start, at midnight.
void SetClock(double secondsAfterStart) {
    vb::SetClockForTesting(kStart + secondsAfterStart / 86400.0);
}

class TimerTest : public ::testing::Test {
protected:
    void SetUp() override {
        qttest::App();
        SetClock(0);
    }
    void TearDown() override {
        // Clears what a test installed, so that the next one meets neither its driver nor its
        // clock.
        jxqt::SetModalDriverForTesting({});
        vb::SetClockForTesting(0);
    }
    // The application comes before the windows of the members below.
    QApplication& app_ = qttest::App();
    jxtool::qt::Timer timer_;
};

TEST_F(TimerTest, BeforeDisplayTheOriginAndTheDefaults) {
    EXPECT_EQ(timer_.BegDate(), "1899-12-30");
    EXPECT_EQ(timer_.EndTime(), "00:00:00");
    EXPECT_EQ(timer_.HeaderTitle(), "ELAPSED TIME");
    EXPECT_EQ(timer_.FooterTitle(), "CASES LOST");
    EXPECT_EQ(timer_.FooterFormat(), "$###,##0");
    EXPECT_THROW(com::SetProperty(timer_, "FooterBaseValue", vb::Variant(std::string("lots"))), vb::Error);
    EXPECT_THROW(com::SetProperty(timer_, "Cancel", vb::Variant(true)), vb::Error);
}

TEST_F(TimerTest, TicksCountTimeAndTheRunningValue) {
    jxqt::SetModalDriverForTesting([](QDialog& dialog) {
        auto& window = dynamic_cast<jxtool::qt::frmJXtimer&>(dialog);
        EXPECT_TRUE(window.Master().isActive());
        EXPECT_EQ(window.Master().interval(), 250);
        SetClock(10);
        window.Tick();
        EXPECT_EQ(window.HeaderValue()->text(), "00:00:10");
        EXPECT_EQ(window.FooterValue()->text(), "$1,050");
        jxtesting::ExpectLegible(window, "tool_timer");
        // 25 hours are 90000 seconds. The header drops the full day and shows 01:00:00, while
        // ElapsedSeconds() keeps all 90000.
        SetClock(25 * 3600);
        window.Tick();
        EXPECT_EQ(window.HeaderValue()->text(), "01:00:00");
        QTest::keyClick(&window, Qt::Key_Return);
    });
    timer_.Display();
    EXPECT_FALSE(timer_.Cancel());
    EXPECT_EQ(timer_.ElapsedSeconds(), 90000);
    EXPECT_EQ(timer_.BegDate(), "2026-12-19");
    EXPECT_EQ(timer_.BegTime(), "12:00:00");
    EXPECT_EQ(timer_.EndDate(), "2026-12-20");
    EXPECT_EQ(timer_.EndTime(), "13:00:00");
}

TEST_F(TimerTest, NoFooterValueWithoutItsTitleAndEscCancels) {
    timer_.setFooterTitle("");
    timer_.setHeaderTitle("DOWN TIME");
    jxqt::SetModalDriverForTesting([](QDialog& dialog) {
        auto& window = dynamic_cast<jxtool::qt::frmJXtimer&>(dialog);
        SetClock(3);
        window.Tick();
        EXPECT_EQ(window.FooterValue()->text(), "");
        EXPECT_EQ(window.FooterTitle()->text(), "");
        QTest::keyClick(&window, Qt::Key_Escape);
    });
    timer_.Display();
    EXPECT_TRUE(timer_.Cancel());
    EXPECT_EQ(timer_.ElapsedSeconds(), 3);
    EXPECT_FALSE(timer_.Window().Master().isActive());
}

}  // namespace
