/*
 * Checks the splash, the progress window and the About box against a plain widget that plays the
 * main window. The main point is who holds the input: the splash disables its parent until it is
 * unloaded or destroyed, while the progress window leaves it enabled. Both refuse a close by the
 * user and go away only through the program.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "platform/qt/MakerContact.h"
#include "platform/qt/Pacifier.h"
#include "platform/ui/Ui.h"
#include "testing/QtTesting.h"
#include "viewer/shell/ViewerState.h"
#include "viewer/shell/qt/About.h"
#include "viewer/shell/qt/frmPacifier.h"
#include "viewer/shell/qt/frmSplash.h"

namespace viewer {
namespace {

class SmallWindowsTest : public ::testing::Test {
protected:
    // The application comes before the main window member.
    SmallWindowsTest() : app_(jxtesting::App()) {}
    void SetUp() override {
        // A fixed version makes the text in the About box predictable: 5, 0, 12 reads "5.0 Build
        // 12".
        SetVersionForTesting({5, 0, 12});
        ui::headless::Clear();
        ui::headless::SetQuiet(true);
        main.resize(800, 600);
        main.show();
    }
    void TearDown() override {
        ui::headless::Clear();
        ui::headless::SetQuiet(false);
    }
    QApplication& app_;
    QWidget main;
};

TEST_F(SmallWindowsTest, TheSplashHoldsTheMainWindowUntilTheProgramClosesIt) {
    {
        qt::frmSplash splash(&main);
        splash.show();
        splash.PacifierControl1().setMax(10);
        splash.PacifierControl1().setValue(4);
        splash.PacifierControl1().setStatusText("C:\\Data\\Line1\r\n...Calculating Statistics");
        QApplication::processEvents();
        // Showing the splash is not what counts here: its constructor already takes the input
        // away, as the next test shows.
        EXPECT_FALSE(main.isEnabled());
        EXPECT_EQ(splash.lblAppName().text(), "JX 5");
        EXPECT_EQ(splash.size(), QSize(400, 144));
        EXPECT_EQ(qt::frmSplash::Loaded(), &splash);
        jxtesting::Screenshot(splash, "viewer_splash.png");

        // A refused close returns false. Escape is tried as well, because a dialog would normally
        // be dismissed by it.
        EXPECT_FALSE(splash.close());
        QTest::keyClick(&splash, Qt::Key_Escape);
        EXPECT_TRUE(splash.isVisible());
        EXPECT_FALSE(main.isEnabled());

        qt::frmSplash::UnloadShown();
        EXPECT_FALSE(splash.isVisible());
        EXPECT_TRUE(main.isEnabled());
        EXPECT_EQ(qt::frmSplash::Loaded(), nullptr);
    }
    // With no splash loaded, the call must do nothing and leave the main window enabled.
    qt::frmSplash::UnloadShown();
    EXPECT_TRUE(main.isEnabled());
}

TEST_F(SmallWindowsTest, TheSplashGoneWithoutAnUnloadStillGivesTheInputBack) {
    {
        // Never shown and never unloaded: the destructor alone has to enable the parent and clear
        // Loaded(), or the main window would stay locked.
        qt::frmSplash splash(&main);
        EXPECT_FALSE(main.isEnabled());
    }
    EXPECT_TRUE(main.isEnabled());
    EXPECT_EQ(qt::frmSplash::Loaded(), nullptr);
}

TEST_F(SmallWindowsTest, ThePacifierLeavesTheMainWindowAndRefusesTheUsersClose) {
    qt::frmPacifier pacifier(&main);
    pacifier.show();
    pacifier.PacifierControl1().setStatusText("Calculating Intervals...Please wait.");
    // Switching the display off must leave the status text and its alignment as they were.
    pacifier.PacifierControl1().setDisplay(false);
    EXPECT_TRUE(main.isEnabled());
    EXPECT_FALSE(pacifier.close());
    EXPECT_TRUE(pacifier.isVisible());
    EXPECT_FALSE(pacifier.PacifierControl1().Display());
    EXPECT_EQ(pacifier.PacifierControl1().StatusText(), "Calculating Intervals...Please wait.");
    EXPECT_EQ(pacifier.PacifierControl1().StatusTextAlignment(), jxqt::ProgressAnimation::AlignCenter);
    jxtesting::Screenshot(pacifier, "viewer_pacifier.png");
    // The program's own way out, which works where close() was refused.
    pacifier.Unload();
    EXPECT_FALSE(pacifier.isVisible());
}

TEST_F(SmallWindowsTest, AboutShowsTheVersionAndOpensTheAddress) {
    main.move(100, 80);
    jxqt::AboutBox about(&main, qt::ViewerAbout());
    about.show();
    QApplication::processEvents();
    EXPECT_EQ(about.windowTitle(), "About");
    EXPECT_EQ(about.lblAppTitle().text(), "JX 5");
    EXPECT_EQ(about.lblVersion().text(), "5.0 Build 12");
    EXPECT_EQ(about.lblWebsite().text(), jxqt::Maker().website);
    EXPECT_EQ(about.cmdOK().text(), "&OK");
    EXPECT_EQ(about.size(), QSize(400, 309));
    jxtesting::Screenshot(about, "viewer_about.png");

    // The click is recorded in the headless log, so no browser starts during the test.
    QTest::mouseClick(&about.lblWebsite(), Qt::LeftButton);
    ASSERT_EQ(ui::headless::Log().size(), 1u);
    const ui::Shown& shown = ui::headless::Log()[0];
    EXPECT_EQ(shown.kind, "ShellOpen");
    EXPECT_EQ(shown.prompt, jxqt::Maker().website.toStdString());
    EXPECT_EQ(shown.title, "OPEN");
    EXPECT_EQ(shown.style, 0);

    about.cmdOK().click();
    EXPECT_EQ(about.result(), QDialog::Accepted);
}

}  // namespace
}  // namespace viewer
