// The viewer as the program starts it (every class of the catalogue registered, the real screens
// installed) shows each of its screens whole on the screens users have.
#include <gtest/gtest.h>

#include <QTabBar>
#include <QTest>

#include "catalogue/ClassCatalogue.h"
#include "platform/ui/Ui.h"
#include "testing/QtTesting.h"
#include "viewer/screens/qt/ScreenSet.h"
#include "viewer/shell/Application.h"
#include "viewer/shell/ScreenTabs.h"
#include "viewer/shell/ViewerState.h"
#include "viewer/shell/qt/frmMain.h"
#include "viewer/tests/ApplicationFixture.h"

namespace viewer {
namespace {

class ScreensLegibleTest : public testing::SampleFixture {
protected:
    ScreensLegibleTest() { jxtesting::App(); }
    void SetUp() override {
        SampleFixture::SetUp();
        // The program registers the catalogue at its start: the record entry creates the live
        // value server of the sample's addressed fields by its program id.
        jxcatalogue::RegisterCatalogue();
        qt::InstallScreens();
    }
    void TearDown() override {
        qt::frmMain::setScreensInstaller({});
        SampleFixture::TearDown();
    }
};

// The messages shown since the last call.
std::vector<std::string> Messages() {
    std::vector<std::string> shown;
    for (const ui::Shown& box : ui::headless::Log()) shown.push_back(box.prompt + " (" + box.title + ")");
    ui::headless::Clear();
    return shown;
}

TEST_F(ScreensLegibleTest, EveryScreenShowsItsTextsWholeAtBothSizes) {
    for (const QSize screen : {jxtesting::kScreen1024, jxtesting::kScreen1280}) {
        TheViewerState().windowWidth = 12000;
        TheViewerState().windowHeight = 8000;
        qt::frmMain window(TheViewerState());
        const std::shared_ptr<Application> application = Application::Create(window);
        ASSERT_FALSE(application->OpenApplication(AppPath()));
        ASSERT_TRUE(qt::ScreensOf(window));
        // Opened maximised on that screen.
        window.show();
        window.resize(screen - (window.frameGeometry().size() - window.size()));
        QApplication::processEvents();
        auto* tabs = window.findChild<QTabBar*>("tabMain");
        ASSERT_EQ(tabs->count(), static_cast<int>(kScreenTabs.size()));
        // The record entry comes last: while it is open the other tabs are disabled.
        for (int tab = 0; tab < tabs->count(); ++tab) {
            const std::string key = kScreenTabs[static_cast<size_t>(tab)].key;
            window.Frame().SelectTab(tab + 1);
            window.Sync();
            QTest::qWait(20);
            EXPECT_EQ(Messages(), std::vector<std::string>{}) << key;
            ASSERT_EQ(TheViewerState().currentScreen, kScreenTabs[static_cast<size_t>(tab)].screen) << key;
            jxtesting::ExpectLegible(window, "viewer_screens_" + key, {screen});
        }
        window.close();
    }
}

}  // namespace
}  // namespace viewer
