/*
 * Tests the tray icon object through its public calls, without a real mouse: raw message numbers
 * go in through IconMessage, and the fixture's handlers write the resulting signals down as short
 * texts to compare. Adding the icon needs a parent window, which is minimised and later restored.
 */
#include "platform/qt/SysTray.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QStyle>
#include <QWidget>

#include "platform/qt/tests/QtTestApp.h"
#include "platform/vb/Error.h"

namespace {

using jxqt::SysTray;

class TrayIcon : public ::testing::Test {
protected:
    // Each signal becomes a text such as "down 1", so one vector records both the kind of event
    // and its order.
    TrayIcon() {
        QObject::connect(&tray_, &SysTray::MouseDown,
                         [this](int button, int) { events_.push_back("down " + std::to_string(button)); });
        QObject::connect(&tray_, &SysTray::MouseUp,
                         [this](int button, int) { events_.push_back("up " + std::to_string(button)); });
    }
    // Comes before tray_ so that the application exists when the tray object is made.
    QApplication& app_ = qttest::App();
    SysTray tray_;
    std::vector<std::string> events_;
};

// Without a parent window NotifyAdd throws error 91 and the icon must not count as added.
// Afterwards the same object works once the window is set, so the failure leaves nothing behind.
TEST_F(TrayIcon, AddingNeedsTheParentWindowAndMinimisesIt) {
    EXPECT_EQ(tray_.ToolTip(), "SysTray ToolTip");
    try {
        tray_.NotifyAdd();
        ADD_FAILURE() << "added without a parent window";
    } catch (const vb::Error& e) {
        EXPECT_EQ(e.Number(), 91);
        EXPECT_EQ(e.Description(), "Parent Form Property not Set");
    }
    EXPECT_FALSE(tray_.Added());

    QWidget window;
    tray_.setParentForm(&window);
    tray_.NotifyAdd();
    EXPECT_TRUE(tray_.Added());
    EXPECT_TRUE(window.isMinimized());
    tray_.RestoreWindow(true);
    EXPECT_FALSE(window.isMinimized());
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(window.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    tray_.SetAlwaysOnTop(false);
    EXPECT_FALSE(window.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    // Qt hides a window when its flags are changed, so clearing the stay-on-top flag has to be
    // followed by showing it again.
    EXPECT_TRUE(window.isVisible());
    tray_.NotifyRemove();
    EXPECT_FALSE(tray_.Added());
}

// The whole 70 characters are kept and reported, and only the text shown at the icon is cut, to
// 63. Changes are signalled even though the icon has not been added.
TEST_F(TrayIcon, IconAndTipChangesAreReportedAndTheTipIsCut) {
    std::vector<QString> tips;
    int icons = 0;
    QObject::connect(&tray_, &SysTray::ToolTipChange, [&](const QString& tip) { tips.push_back(tip); });
    // Counted, not collected, because QIcon has no comparison to test a list with.
    QObject::connect(&tray_, &SysTray::IconChange, [&](const QIcon&) { ++icons; });
    const QString longTip = QString(70, 'x');
    tray_.setToolTip("JXSchedule");  // before the icon is added too
    tray_.setToolTip(longTip);
    tray_.setIcon(QApplication::style()->standardIcon(QStyle::SP_ComputerIcon));
    EXPECT_EQ(tips, (std::vector<QString>{"JXSchedule", longTip}));
    EXPECT_EQ(icons, 1);
    EXPECT_EQ(tray_.ToolTip(), longTip);
    EXPECT_EQ(tray_.ShownToolTip(), QString(63, 'x'));
    EXPECT_FALSE(tray_.Icon().isNull());
}

// The button numbers are 1, 2 and 4, so the middle button is not 3. Double clicks and a message
// outside the table's named ones give no event.
TEST_F(TrayIcon, MouseMessagesBecomeEventsAndDoubleClicksNone) {
    const struct {
        int message;
        const char* event;
    } cases[] = {
        {SysTray::LeftDown, "down 1"},
        {SysTray::LeftUp, "up 1"},
        {SysTray::LeftDoubleClick, nullptr},
        {SysTray::RightDown, "down 2"},
        {SysTray::RightUp, "up 2"},
        {SysTray::RightDoubleClick, nullptr},
        {SysTray::MiddleDown, "down 4"},
        {SysTray::MiddleUp, "up 4"},
        {SysTray::MiddleDoubleClick, nullptr},
        {0x200, nullptr},
    };
    for (const auto& c : cases) {
        // Emptied for each case, so the comparison sees only what this one message caused.
        events_.clear();
        tray_.IconMessage(c.message);
        EXPECT_EQ(events_, c.event ? std::vector<std::string>{c.event} : std::vector<std::string>{})
            << c.message;
    }
}

// The second handler sends two left-button messages while the right-button press is still being
// handled. Neither may reach the list, yet the release sent after the handler has returned must,
// so the block ends with the outer message.
TEST_F(TrayIcon, MessagesWhileAHandlerRunsAreDropped) {
    bool nested = false;
    QObject::connect(&tray_, &SysTray::MouseDown, [&](int button, int) {
        if (button == 2 && !nested) {
            nested = true;  // as a popup menu's own loop would deliver them
            tray_.IconMessage(SysTray::LeftDown);
            tray_.IconMessage(SysTray::LeftUp);
        }
    });
    tray_.IconMessage(SysTray::RightDown);
    tray_.IconMessage(SysTray::RightUp);
    EXPECT_EQ(events_, (std::vector<std::string>{"down 2", "up 2"}));
}

}  // namespace
