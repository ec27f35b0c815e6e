/*
 * Tests when a tool tip appears, by resting the pointer at points of a host widget and asking the
 * tip object what it shows. The delay is set short and the display time long, so a tip comes up
 * within the wait and does not run out during a check.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QWidget>

#include "platform/qt/cToolTip.h"
#include "platform/qt/tests/QtTestApp.h"

namespace {

using jxqt::cToolTip;

class ToolTipTest : public ::testing::Test {
protected:
    // The application comes first: the tip window is made with the object.
    ToolTipTest() : app_(qttest::App()) {
        host.resize(300, 200);
        host.show();
        tip.setDelayTime(20);
        tip.setVisibleTime(5000);
    }
    // Rests the pointer at `at` for longer than the delay.
    void RestAt(QPoint at) {
        // Besides moving the pointer, a move event without buttons is sent directly, so the host
        // gets one at once. The wait of 80 ms is four times the delay of 20 ms.
        QTest::mouseMove(&host, at);
        QMouseEvent move(QEvent::MouseMove, at, host.mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(&host, &move);
        QTest::qWait(80);
    }
    QApplication& app_;
    QWidget host;
    cToolTip tip;
};

// Looks at a fresh object, because the fixture has already changed the times of its own. An
// unknown style such as 7 is stored as given, but the balloon shape stays as the last known style
// left it.
TEST_F(ToolTipTest, DefaultsAndTheStyleSwitch) {
    const cToolTip fresh;
    EXPECT_EQ(fresh.TxtColor(), 0);
    EXPECT_EQ(fresh.BkColor(), 0xEEFFFF);
    EXPECT_EQ(fresh.VisibleTime(), 2000);
    EXPECT_EQ(fresh.DelayTime(), 500);
    EXPECT_EQ(fresh.TipWidth(), 300);
    EXPECT_FALSE(fresh.AlwaysOnTop());
    EXPECT_EQ(fresh.Style(), 1);
    EXPECT_FALSE(fresh.IsBalloon());
    tip.setStyle(2);
    EXPECT_TRUE(tip.IsBalloon());
    tip.setStyle(7);  // stored, the shape stays
    EXPECT_EQ(tip.Style(), 7);
    EXPECT_TRUE(tip.IsBalloon());
    tip.setStyle(1);
    EXPECT_FALSE(tip.IsBalloon());
}

TEST_F(ToolTipTest, AnItemTipShowsAfterTheRestOverItsRectangleOnly) {
    tip.setStyle(2);
    tip.SetToolTipItem(&host, 7, 10, 10, 110, 60, "Cell text shown in full");
    RestAt({200, 150});
    EXPECT_FALSE(tip.IsShowing());
    RestAt({50, 30});
    ASSERT_TRUE(tip.IsShowing());
    EXPECT_EQ(tip.ShownText(), "Cell text shown in full");
    // The tip window lets mouse events through, so it does not take the pointer from the widget
    // beneath it.
    EXPECT_TRUE(tip.Window()->testAttribute(Qt::WA_TransparentForMouseEvents));
    EXPECT_TRUE(tip.Window()->grab().save("qt_balloon_tip.png"));
    RestAt({200, 150});
    EXPECT_FALSE(tip.IsShowing());

    // The same point was outside the item a moment ago; with the rectangle moved it lies inside,
    // and the next rest there shows the tip.
    tip.AjustItemRect(&host, 7, 150, 100, 250, 190);
    RestAt({200, 150});
    EXPECT_TRUE(tip.IsShowing());
}

// Where both tools apply the item wins: (5, 5) gives "Corner", while the rest of the widget gives
// "Whole". The id -1 stands for the whole-widget tool, and removing it leaves the item in place,
// so the count goes from 2 to 1.
TEST_F(ToolTipTest, TheWholeWidgetToolAndItsRemoval) {
    tip.SetToolTipObj(&host, "Whole");
    tip.SetToolTipItem(&host, 1, 0, 0, 20, 20, "Corner");
    RestAt({150, 100});
    EXPECT_EQ(tip.ShownText(), "Whole");
    RestAt({5, 5});
    EXPECT_EQ(tip.ShownText(), "Corner");
    tip.DelToolTip(&host, -1);
    EXPECT_EQ(tip.ToolCount(), 1u);
    RestAt({150, 100});
    EXPECT_FALSE(tip.IsShowing());
    tip.DelToolTip(&host, 1);
    EXPECT_EQ(tip.ToolCount(), 0u);
}

}  // namespace
