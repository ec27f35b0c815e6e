/*
 * Checks the utility menu, its handover to the three wizards, the end of the program and the
 * progress window. The fixture installs the Qt windows, creates the program object and shows the
 * menu; tests then click the menu's buttons and ask the window layer what is loaded or visible.
 * Hidden and unloaded are different states: a wizard hides the menu and closing it shows the menu
 * again, while leaving the menu itself ends the program. The program object and the installed
 * windows are global, so each test's teardown clears them.
 */
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <memory>

#include "platform/ui/Progress.h"
#include "testing/QtTesting.h"
#include "utilities/UtilClass.h"
#include "utilities/qt/UtilityWindowLayer.h"
#include "utilities/qt/frmJXutil.h"
#include "utilities/qt/frmSplash.h"

namespace jxutil {
namespace {

class MenuTest : public ::testing::Test {
protected:
    // The order matters: Qt needs its application object before any widget is created, and the
    // window layer must be in place before Show asks for the menu.
    void SetUp() override {
        jxtesting::App();
        qt::InstallUtilityWindowLayer();
        ProgramUtilities() = std::make_unique<UtilClass>();
        ProgramUtilities()->Show();
        QApplication::processEvents();
    }
    // The program ends first, then the widgets it left for deletion are deleted, and only then are
    // the window functions and the progress display taken away, so that nothing carries over into
    // the next test.
    void TearDown() override {
        ProgramUtilities().reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        InstallUtilityWindows({});
        ui::InstallProgress(nullptr);
    }
    // Valid only while the menu is loaded, visible or not; after the program has ended there is
    // nothing to refer to.
    qt::frmJXutil& Menu() { return *qt::LoadedMenu(); }
    // The labels are found by object name: order 1 gives Label1.
    QString Label(int order) { return Menu().findChild<QLabel*>(QString("Label%1").arg(order))->text(); }
};

TEST_F(MenuTest, ShowsItsCaptionButtonsAndLabels) {
    ASSERT_NE(qt::LoadedMenu(), nullptr);
    EXPECT_TRUE(Menu().isVisible());
    // Built from the version macros, so a new version number does not break the test.
    EXPECT_EQ(Menu().windowTitle(), QString("JXUtilities v%1.%2.%3")
                                        .arg(JX_VERSION_MAJOR)
                                        .arg(JX_VERSION_MINOR)
                                        .arg(JX_VERSION_REVISION));
    struct Row {
        QPushButton& button;
        const char* caption;
        const char* label;
    };
    const Row rows[] = {
        {Menu().cmdExport(), "EXPORT",
         "Export Jexline data into various standard file formats including CSV, Excel, MS Access, LOG "
         "and Jexline."},
        {Menu().cmdMove(), "MOVE", "Move/archive Jexline data from one application to another."},
        {Menu().cmdReorg(), "REORG",
         "Reorg Jexline application, removing all deleted records and recalculating all fields."},
        {Menu().cmdExit(), "EXIT", "Exit the Jexline Utility program"},
    };
    // The labels count from 1 in the order of the rows, so Label1 goes with EXPORT and Label4 with
    // EXIT.
    int order = 1;
    for (const Row& row : rows) {
        EXPECT_EQ(row.button.text(), row.caption);
        EXPECT_EQ(Label(order++), row.label);
    }
    // The four buttons stand one below the other, inside the fixed window.
    EXPECT_LT(Menu().cmdExport().mapTo(&Menu(), QPoint()).y(), Menu().cmdMove().mapTo(&Menu(), QPoint()).y());
    // Maps the lower edge of the last button into the menu's coordinates; it may touch the bottom
    // of the window but not pass it.
    EXPECT_LE(Menu().cmdExit().mapTo(&Menu(), QPoint(0, Menu().cmdExit().height())).y(), Menu().height());
    // Equal minimum and maximum sizes are what keep the user from resizing the window.
    EXPECT_EQ(Menu().minimumSize(), Menu().maximumSize());
    jxtesting::Screenshot(Menu(), "frmJXutil.png");
}

TEST_F(MenuTest, ShowsItsTextsWhole) {
    jxtesting::ExpectLegible(Menu(), "utilities_menu");
}

TEST_F(MenuTest, AnOperationWhoseWizardDoesNotShowKeepsTheMenu) {
    // Windows of which only the menu loads.
    qt::frmJXutil* menu = qt::LoadedMenu();
    // These functions show and hide the menu alone. A request for a wizard does nothing and the
    // wizard is then reported as not visible, which is the case the menu has to cope with.
    InstallUtilityWindows(
        {[menu](UtilityWindow window) {
             if (window == UtilityWindow::Menu) menu->show();
         },
         [menu](UtilityWindow window) {
             if (window == UtilityWindow::Menu) menu->hide();
         },
         [](UtilityWindow) {},
         [menu](UtilityWindow window) { return window == UtilityWindow::Menu && menu->isVisible(); }});
    for (QPushButton* button : {&Menu().cmdExport(), &Menu().cmdMove(), &Menu().cmdReorg()}) {
        button->click();
        EXPECT_TRUE(Menu().isVisible()) << button->text().toStdString();
    }
    // A wizard that fails to show must not end the program either.
    EXPECT_NE(ProgramUtilities(), nullptr);
    // TearDown ends the program through the installed windows, so the real layer has to be back
    // before then.
    qt::InstallUtilityWindowLayer();
}

TEST_F(MenuTest, EachOperationsWizardTakesTheMenusPlace) {
    // The button pointers stay valid through all three passes because the menu is only hidden, not
    // unloaded.
    const std::pair<QPushButton*, UtilityWindow> buttons[] = {{&Menu().cmdExport(), UtilityWindow::Export},
                                                              {&Menu().cmdMove(), UtilityWindow::Move},
                                                              {&Menu().cmdReorg(), UtilityWindow::Reorg}};
    for (const auto& [button, window] : buttons) {
        button->click();
        QWidget* wizard = qt::LoadedWindow(window);
        ASSERT_NE(wizard, nullptr) << button->text().toStdString();
        EXPECT_TRUE(wizard->isVisible());
        EXPECT_FALSE(Menu().isVisible());
        wizard->close();
        // The wizard counts as unloaded as soon as close returns, although its widget may still
        // await deletion.
        EXPECT_EQ(qt::LoadedWindow(window), nullptr);
        EXPECT_TRUE(Menu().isVisible()) << button->text().toStdString();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(MenuTest, ExitAndTheCloseBoxEndTheProgram) {
    for (const bool closeBox : {false, true}) {
        // The first pass ends the program, so the second needs a new program and a new menu.
        if (!ProgramUtilities()) SetUp();
        if (closeBox) {
            Menu().close();
        } else {
            Menu().cmdExit().click();
        }
        EXPECT_EQ(ProgramUtilities(), nullptr) << closeBox;
        EXPECT_FALSE(qt::AnyUtilityWindowLoaded()) << closeBox;
        // Deletes what the closed menu left pending before SetUp creates another one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(MenuTest, HideKeepsTheMenuLoaded) {
    ProgramUtilities()->Hide();
    EXPECT_FALSE(Menu().isVisible());
    // Hide leaves the window loaded, so unlike the close box it does not end the program.
    EXPECT_TRUE(qt::AnyUtilityWindowLoaded());
}

// Looks through the top-level widgets for a visible splash window. One that exists but is hidden
// counts as none, so null means the user sees no progress.
qt::frmSplash* ShownSplash() {
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* splash = qobject_cast<qt::frmSplash*>(widget); splash && splash->isVisible()) return splash;
    return nullptr;
}

TEST_F(MenuTest, TheProgressWindowShowsWhatTheEngineSetsAndRefusesTheUsersClose) {
    // Held by pointer so that the test can end the display midway and look at what remains.
    auto progress = std::make_unique<ui::ProgressShown>();
    qt::frmSplash* splash = ShownSplash();
    ASSERT_NE(splash, nullptr);
    // The name shown before the engine sets a title of its own.
    EXPECT_EQ(splash->lblAppName().text(), "JXUtilities");
    (*progress)->SetTitle("JXUTIL");
    (*progress)->SetMaximum(1000);
    (*progress)->SetValue(400);
    (*progress)->SetCaption("LINE1.jxt\r\nRecalculating Record 400");
    EXPECT_EQ(splash->lblAppName().text(), "JXUTIL");
    EXPECT_EQ(splash->PacifierControl1().Max(), 1000);
    EXPECT_EQ(splash->PacifierControl1().Value(), 400);
    EXPECT_EQ(splash->PacifierControl1().StatusText(), "LINE1.jxt\r\nRecalculating Record 400");

    // close returns false when the window refuses the close event, so the user cannot dismiss the
    // progress while work is running.
    EXPECT_FALSE(splash->close());
    EXPECT_TRUE(splash->isVisible());
    jxtesting::Screenshot(*splash, "frmSplash.png");

    // Destroying the holder takes the window away, which the user's close could not do.
    progress.reset();
    EXPECT_EQ(ShownSplash(), nullptr);
}

}  // namespace
}  // namespace jxutil
