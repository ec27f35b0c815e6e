/*
 * Checks the date range object and its modal window by installing a driver that plays the user
 * while Display runs. Dates go in through the object, are changed through the window and its
 * calendar, and are read back from the object after Display returns. The cancel flag reports how
 * the window ended and is kept apart from the picked dates.
 */
#include <gtest/gtest.h>

#include <QCalendarWidget>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimeEdit>

#include "platform/qt/RunModal.h"
#include "platform/qt/tests/QtTestApp.h"
#include "platform/vb/DateTime.h"
#include "select/qt/frmPopCal.h"
#include "tool/qt/PopDates.h"
#include "tool/qt/frmPopDates.h"

namespace {

using jxtool::qt::frmPopDates;
using jxtool::qt::PopDates;

class PopDatesTest : public ::testing::Test {
protected:
    void SetUp() override {
        qttest::App();
        // A date serial counts days, so the time is added as a fraction: 17:06:07 is 61567
        // seconds, divided by 86400.
        dates_.setBegDateTime(vb::Date{vb::DateSerial(2004, 3, 2) + (17 * 3600 + 6 * 60 + 7) / 86400.0});
        dates_.setEndDateTime(vb::Date{vb::DateSerial(2004, 3, 1)});
    }
    void TearDown() override { jxqt::SetModalDriverForTesting({}); }
    // The application comes before the windows of the members below.
    QApplication& app_ = qttest::App();
    PopDates dates_;
};

TEST_F(PopDatesTest, TextsAndDefaults) {
    EXPECT_EQ(dates_.BegDateTimeStr(), "2004-03-02 17:06:07");
    EXPECT_EQ(dates_.Caption(), "PopDates");
    EXPECT_FALSE(dates_.Cancel());
    EXPECT_EQ(dates_.MemberNames(),
              (std::vector<std::string>{"BegDateTime", "EndDateTime", "BegDateTimeStr", "EndDateTimeStr",
                                        "Caption", "Style", "Cancel", "Display"}));
    PopDates fresh;
    // A new object starts at the current time; the tolerance is two seconds expressed in days, for
    // the time between the two calls.
    EXPECT_NEAR(fresh.BegDateTime().serial, vb::Now(), 2.0 / 86400);
}

TEST_F(PopDatesTest, PickedDatesStayWhateverEndsTheWindow) {
    dates_.setCaption("Report range");
    jxqt::SetModalDriverForTesting([](QDialog& dialog) {
        // The Begin button opens the calendar, which calls this same driver again while the outer
        // call is still inside click(). The calendar has to be recognised first, because the
        // reference cast below would throw std::bad_cast for it.
        if (auto* calendar = dynamic_cast<jxselect::qt::frmPopCal*>(&dialog)) {
            calendar->DateView()->setSelectedDate(QDate(2005, 6, 7));
            calendar->TimeView()->setTime(QTime(8, 9, 10));
            calendar->findChild<QPushButton*>("cmdOk")->click();
            return;
        }
        auto& window = dynamic_cast<frmPopDates&>(dialog);
        EXPECT_EQ(window.windowTitle(), "Report range");
        EXPECT_EQ(window.EndBox()->text(), "2004-03-01 00:00:00");
        window.BeginButton()->click();
        EXPECT_EQ(window.BeginBox()->text(), "2005-06-07 08:09:10");
        jxtesting::ExpectLegible(window, "tool_pop_dates");
        // Escape sets the cancel flag, yet the date picked before it stays in the object.
        QTest::keyClick(&window, Qt::Key_Escape);
    });
    dates_.Display();
    EXPECT_TRUE(dates_.Cancel());
    EXPECT_EQ(dates_.BegDateTimeStr(), "2005-06-07 08:09:10");
    EXPECT_EQ(dates_.Window(), nullptr);

    // A second Display makes the window again; the close box keeps the last answer, Ok clears it.
    jxqt::SetModalDriverForTesting([](QDialog& dialog) { dialog.close(); });
    dates_.Display();
    EXPECT_TRUE(dates_.Cancel());
    jxqt::SetModalDriverForTesting([](QDialog& dialog) { QTest::keyClick(&dialog, Qt::Key_Return); });
    dates_.Display();
    EXPECT_FALSE(dates_.Cancel());
}

}  // namespace
