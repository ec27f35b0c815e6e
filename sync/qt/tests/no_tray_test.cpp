#include <gtest/gtest.h>

#include <QCloseEvent>
#include <QMessageBox>

#include "platform/qt/SysTray.h"
#include "sync/SyncState.h"
#include "sync/qt/SyncMain.h"
#include "testing/QtTesting.h"
#include "testing/TempFolder.h"

namespace jxsync::qt::testing {
namespace {

class NoTrayTest : public ::testing::Test {
protected:
    ~NoTrayTest() override {
        jxqt::SysTray::SetAvailableForTesting(std::nullopt);
        // The start pointed the log into this test's folder, which goes with it.
        jxsync::SyncState::Instance().LogFilePath.clear();
    }
    QApplication& app = jxtesting::App();
    jxtest::TempFolder temp;
};

// A desktop without a notification area (a kiosk display, some desktops' default) shows the main
// window at the start, and its close box leaves it in reach.
TEST_F(NoTrayTest, TheMainWindowStandsInForTheIcon) {
    jxqt::SysTray::SetAvailableForTesting(false);
    const std::unique_ptr<SyncProgram> program = Main();
    ASSERT_TRUE(program);
    frmPocketJXSync& window = program->windows->Main();
    ASSERT_TRUE(window.isVisible());
    const QSize messageBox =
        QMessageBox(QMessageBox::Information, "PocketJXSync", "Device not Connected").sizeHint();
    EXPECT_GT(window.width() * window.height(), messageBox.width() * messageBox.height());
    jxtesting::Screenshot(window, "sync_without_notification_area.png");
    window.close();
    EXPECT_TRUE(window.isVisible());
}

TEST_F(NoTrayTest, WithANotificationAreaTheProgramStartsInIt) {
    jxqt::SysTray::SetAvailableForTesting(true);
    const std::unique_ptr<SyncProgram> program = Main();
    ASSERT_TRUE(program);
    EXPECT_FALSE(program->windows->Main().isVisible());
    EXPECT_TRUE(program->windows->Systray().Tray().Added());
}

}  // namespace
}  // namespace jxsync::qt::testing
