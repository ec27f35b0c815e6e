/*
 * Drives the tray icon, its menu and the pacifier through a real ProgramWindows, with the core
 * pointed at it by SetWindows. The fixture starts out disconnected and loads the tray form; a test
 * then triggers a menu action or hands the icon a mouse message directly and reads back
 * visibility, captions and connection state. SyncState is shared by the whole process, so the test
 * that sets Connected also puts it back.
 */
#include <gtest/gtest.h>

#include <QCloseEvent>

#include "sync/Connection.h"
#include "sync/SyncState.h"
#include "sync/qt/ProgramWindows.h"
#include "testing/QtTesting.h"

namespace jxsync::qt::testing {
namespace {

class SystrayTest : public ::testing::Test {
protected:
    void SetUp() override {
        jxsync::SetWindows(&windows);
        jxsync::SyncState::Instance().Connected = false;
        windows.Systray().Form_Load();
    }
    void TearDown() override {
        // A left press leaves connection attempts waiting. They are stopped while the windows are
        // still registered, so that none fires into the next test.
        jxsync::StopConnectionTimers();
        jxsync::SetWindows(nullptr);
    }
    // Members are built in order of declaration and destroyed in reverse; Qt aborts when a widget
    // is made before the application.
    QApplication& app = jxtesting::App();  // before the windows
    ProgramWindows windows;
};

TEST_F(SystrayTest, MenuItemsInOrderWithOpenBoldDefault) {
    QStringList captions;
    for (QAction* action : windows.Systray().Menu().actions())
        captions << (action->isSeparator() ? QStringLiteral("-") : action->text());
    EXPECT_EQ(captions.join("|").toStdString(), "Open PocketJXSync|-|ReConnect to Device|AutoCommit|-|Exit");
    EXPECT_EQ(windows.Systray().Menu().defaultAction(), &windows.Systray().mnuOpen());
    EXPECT_TRUE(windows.Systray().mnuOpen().font().bold());
    EXPECT_EQ(windows.Systray().windowTitle().toStdString(), "SystrayForm");
}

TEST_F(SystrayTest, AutoCommitStartsUncheckedAndReachesTheCore) {
    EXPECT_FALSE(windows.AutoCommitChecked());
    windows.Systray().mnuAutocommit().trigger();
    EXPECT_TRUE(windows.AutoCommitChecked());
    windows.Systray().mnuAutocommit().trigger();
    EXPECT_FALSE(windows.AutoCommitChecked());
}

TEST_F(SystrayTest, IconAddedAndTrayWindowHidden) {
    EXPECT_TRUE(windows.Systray().Tray().Added());
    EXPECT_EQ(windows.Systray().Tray().ToolTip().toStdString(), "PocketJXSync");
    EXPECT_FALSE(windows.Systray().isVisible());
}

TEST_F(SystrayTest, LeftPressShowsPacifierAndRestartsAttempts) {
    windows.Systray().Tray().IconMessage(jxqt::SysTray::LeftDown);
    EXPECT_TRUE(windows.Pacifier().isVisible());
    EXPECT_EQ(windows.Pacifier().StatusText(), "Status: Connecting. Please be Patient.");
    EXPECT_EQ(windows.Pacifier().PlayingSegment(), AnimationSegment::ToDevice);
    EXPECT_EQ(jxsync::CurrentConnectionState(), jxsync::ConnectionState::Waiting);
}

TEST_F(SystrayTest, OpenWhileWaitingShowsPacifierWithProgramCaption) {
    windows.Systray().mnuOpen().trigger();
    EXPECT_TRUE(windows.Pacifier().isVisible());
    EXPECT_EQ(windows.Pacifier().windowTitle().toStdString(), "PocketJXSync");
}

TEST_F(SystrayTest, OpenWhileConnectedShowsTheMainWindow) {
    int shown = 0;
    // A counter takes the place of the main window, so the route taken shows without opening it.
    windows.Systray().showMainWindow = [&shown] { ++shown; };
    jxsync::SyncState::Instance().Connected = true;
    windows.Systray().mnuOpen().trigger();
    jxsync::SyncState::Instance().Connected = false;
    EXPECT_EQ(shown, 1);
    EXPECT_FALSE(windows.Pacifier().isVisible());
}

TEST_F(SystrayTest, ClosingFromWindowMenuKeepsIconAndProgram) {
    windows.Systray().show();
    // close() answers false when the close event is ignored: the form only hides, and the icon
    // stays.
    EXPECT_FALSE(windows.Systray().close());
    EXPECT_FALSE(windows.Systray().isVisible());
    EXPECT_TRUE(windows.Systray().Tray().Added());
}

TEST_F(SystrayTest, RightPressPopsTheMenuWithoutWaiting) {
    // A menu run by a blocking exec() would hang here, as nobody dismisses it.
    windows.Systray().Tray().IconMessage(jxqt::SysTray::RightDown);
    EXPECT_TRUE(windows.Systray().Menu().isVisible());
    windows.Systray().Menu().hide();
}

TEST_F(SystrayTest, ModalPacifierEndsWhenHidden) {
    windows.ShowPacifierModal();
    EXPECT_TRUE(windows.Pacifier().isVisible());
    EXPECT_EQ(windows.Pacifier().windowModality(), Qt::ApplicationModal);
    windows.HidePacifier();
    EXPECT_FALSE(windows.Pacifier().isVisible());
    // A plain show has to reset the modality, or the pacifier would go on blocking the other
    // windows.
    windows.ShowPacifier();
    EXPECT_EQ(windows.Pacifier().windowModality(), Qt::NonModal);
}

}  // namespace
}  // namespace jxsync::qt::testing
