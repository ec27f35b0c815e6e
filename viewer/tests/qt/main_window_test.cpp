#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QTabBar>
#include <QTest>
#include <QToolButton>
#include <cmath>

#include "platform/registry/Registry.h"
#include "platform/ui/Ui.h"
#include "repository/basRegistry.h"
#include "viewer/shell/Application.h"
#include "viewer/shell/Globals.h"
#include "viewer/shell/ToolbarButtons.h"
#include "viewer/shell/qt/frmMain.h"
#include "viewer/tests/ApplicationFixture.h"
#include "viewer/tests/qt/WindowTestSupport.h"

namespace viewer {
namespace {

class MainWindowTest : public testing::SampleFixture {
protected:
    MainWindowTest() : app_(testing::App()) {}
    void SetUp() override {
        SampleFixture::SetUp();
        G().glngWinWidth = 12000;
        G().glngWinHeight = 8000;
        window = new frmMain;
        application = Application::Create(*window);
    }
    void TearDown() override {
        window->close();
        delete window;
        application.reset();
        SampleFixture::TearDown();
    }
    QToolButton* Button(const char* key) { return window->findChild<QToolButton*>(key); }
    QAction* Action(const char* name) { return window->findChild<QAction*>(name); }
    QTabBar* Tabs() { return window->findChild<QTabBar*>("tabMain"); }

    QApplication& app_;
    frmMain* window = nullptr;
    std::shared_ptr<Application> application;
};

TEST_F(MainWindowTest, EmptyWindowOffersOnlyOpenAndHelp) {
    EXPECT_EQ(window->windowTitle(), "JX 5");
    std::vector<std::string> on;
    for (const ToolbarButton& button : kToolbarButtons)
        if (Button(button.key)->isEnabled()) on.push_back(button.key);
    EXPECT_EQ(on, (std::vector<std::string>{"Open", "Help"}));
    EXPECT_EQ(Button("Range")->text(), "Range On");
    EXPECT_EQ(Button("Views")->toolTip(), "Select Views");
    EXPECT_FALSE(Tabs()->isEnabled());
    ASSERT_EQ(Tabs()->count(), 9);
    EXPECT_EQ(Tabs()->tabText(8), "&Add");
    EXPECT_FALSE(Action("mnuEdit")->isVisible());
    EXPECT_EQ(Action("mnuAbout")->text(), "About JX 5");
    EXPECT_TRUE(Action("mnuTrietoShowInterval")->isChecked());
    QTest::qWait(50);
    EXPECT_TRUE(testing::SaveScreenshot(*window, "viewer_main_empty"));
}

TEST_F(MainWindowTest, TheOpenSampleFillsTheWindowAndATabClickSwitches) {
    ASSERT_FALSE(application->OpenApplication(AppPath()));
    EXPECT_EQ(window->windowTitle(), "JX 5 - Line 1 - Shaft machining");
    EXPECT_TRUE(Tabs()->isEnabled());
    EXPECT_TRUE(Button("Views")->isEnabled());
    EXPECT_TRUE(Action("mnuEdit")->isVisible());
    const QLabel* panel1 = window->findChild<QLabel*>("panel1");
    EXPECT_EQ(panel1->text().toStdString(), G().gstrAppFile);
    QTest::qWait(50);
    EXPECT_TRUE(testing::SaveScreenshot(*window, "viewer_main_open"));
    QTest::mouseClick(Tabs(), Qt::LeftButton, {}, Tabs()->tabRect(7).center());
    EXPECT_EQ(G().gintCurrentScreen, jxselect::scrReport);
    EXPECT_EQ(Tabs()->currentIndex(), 7);
    QTest::keyClick(window, Qt::Key_C);
    EXPECT_EQ(G().gintCurrentScreen, jxselect::scrControl);
    QTest::keyClick(window, Qt::Key_O);
    QTest::keyClick(window, Qt::Key_O);
    EXPECT_EQ(G().gintCurrentScreen, jxselect::scrReport);
    application->CloseApplication();
    EXPECT_EQ(window->windowTitle(), "JX 5");
    EXPECT_FALSE(Tabs()->isEnabled());
}

TEST_F(MainWindowTest, ClosingSavesTheNormalRectangleAndTheState) {
    window->showNormal();
    window->setGeometry(100, 80, 700, 500);
    const QRect normal = window->geometry();
    window->showMaximized();
    QTest::qWait(20);
    window->close();
    const auto key = registry::OpenKey(std::string(jxrep::ProductKey) + "\\Window");
    ASSERT_TRUE(key);
    EXPECT_EQ(key->QueryString("State"), "2");
    EXPECT_EQ(key->QueryString("Width"),
              std::to_string(static_cast<int>(std::lround(normal.width() * window->TwipsPerPixelX()))));
}

}  // namespace
}  // namespace viewer
